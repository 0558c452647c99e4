/*
 * Builds small worlds from text and checks how the model reads them: the message and line for a
 * faulty statement, and the cell heights that Terrain derives from props, walls and openings.
 */
#include <gmock/gmock.h>

#include "tools/scenery/small_world.h"

namespace world {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Model, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"\n# a comment\nsofa 1 1", "test.world:3: no prop or statement named sofa"},
        {"ground lava 0 0 0", "test.world:1: no material named lava"},
        {"box oak.3 4:2 0 0", "test.world:1: the span 4:2 runs backwards"},
        {"box oak.3 0 0 0 soild", "test.world:1: unexpected 'soild'"},
        {"box oak.3 0 0 0:1/0", "test.world:1: '1/0' divides by zero"},
        {"prop p 1 1 h=2\nend\np 0 0 height=3", "test.world:3: p has no parameter named height"},
        {"prop p 1 1\nbox oak.3 0 0 0:h\nend\np 0 0", "test.world:2: 'h' is not a number or a variable"},
        {"prop p 1 1\np 0 0\nend\np 0 0", "test.world:2: p is made of itself"},
        {"prop p 1 1\nend\nprop p 2 2\nend", "test.world:3: p is already defined"},
        {"when choir 2\nend", "test.world:1: choir never has that value"},
        {"for i 0:3\nblock i 0", "test.world:1: no 'end' for this"},
    };
    for (const auto& [text, message] : mistakes) {
        EXPECT_THAT([&] { SmallWorld{text}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Model, APropTurnsWithinItsFootprintAndStandsOnTheGround) {
    struct Case {
        std::string facing;
        int x, y;
    };
    // Only its back left corner blocks. Turned, it covers 2x3 cells instead of 3x2.
    for (const auto& [facing, x, y] :
         {Case{"south", 10, 20}, {"east", 10, 22}, {"north", 12, 21}, {"west", 11, 20}}) {
        // The argument h=2 replaces the default of 1, so the block is 4 high and ends at 3 + 4 =
        // 7, although the ground is laid after the prop.
        const SmallWorld small("prop p 3 2 h=1\nblock 0 0 h*2\nend\np 10 20 h=2 " + facing +
                               "\nground oak.3 0:30 0:30 3");
        const Terrain terrain(small.model, 0);
        // The area reaches beyond the footprint on all sides, so a block that lands outside it is
        // noticed too.
        Cells{8, 18, 15, 25}.forEach([&](int cellX, int cellY) {
            EXPECT_EQ(terrain.at(cellX, cellY).height, cellX == x && cellY == y ? 7 : 3) << facing;
        });
    }
}

TEST(Model, AnOpeningFollowsTheStory) {
    const SmallWorld small("ground oak.3 0:9 0:9 2\nwall oak.3 0:9 4\nwhen keepGate 0\nopening 3 4\nend");
    // With no story given, keepGate counts as 0 and the opening is there, showing the ground at 2.
    // Setting choir changes nothing, while keepGate at 1 leaves the wall whole.
    EXPECT_EQ(Terrain(small.model, 0).at(3, 4).height, 2);
    EXPECT_EQ(Terrain(small.model, 0, {"choir", 1}).at(3, 4).height, 2);
    EXPECT_EQ(Terrain(small.model, 0, {"keepGate", 1}).at(3, 4).height, Impassable);
}

}  // namespace
}  // namespace world
