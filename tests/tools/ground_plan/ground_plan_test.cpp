/*
 * Bakes the real monastery from a scratch copy of its content and checks what the survey says of
 * it, first as it stands and then with one mistake added at a time. The remaining tests look at
 * heights and exits directly: which heights a search can reach, and at which offsets the baked
 * files keep their bytes.
 */
#include <gmock/gmock.h>

#include "support/scratch_folder.h"
#include "world/plan/map_files.h"
#include "world/plan/survey.h"

namespace world {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

const std::filesystem::path Content = MORVEK_SOURCE_DIR "/content";

/// The real monastery, with some more lines of model read after all the others.
class Monastery {
public:
    // The addition goes into a copy, so the content itself is never written to. The copy is
    // deleted when the constructor returns, so the model and the areas have to be built before
    // that.
    explicit Monastery(const std::string& addition = "") {
        const ScratchFolder folder;
        std::filesystem::copy(Content / "world", folder.path(), std::filesystem::copy_options::recursive);
        folder.write("zz.world", addition);
        areas = allAreas(model_.emplace(folder.path(), palette_));
    }

    // The screen must be among the areas, because the result of the search is dereferenced at
    // once.
    const Area& area(int screen) const {
        return *std::ranges::find(areas, screen, [](const Area& each) { return each.view().screen; });
    }

    const Landmarks landmarks{tools::readSource(Content / "world/landmarks.txt")};
    std::vector<Area> areas;

private:
    // Declared before model_, so it is ready when the model is built from it and is destroyed
    // after it.
    const tools::Palette palette_{Content / "art/palette.txt"};
    std::optional<Model> model_;
};

// The ground for the mistakes below: as the survey is silent here, a complaint there comes from
// the added lines.
TEST(Survey, FindsNothingWrongWithTheMonastery) {
    const Monastery monastery;
    EXPECT_THAT(survey(monastery.areas, monastery.landmarks), testing::IsEmpty());
}

// The name becomes part of the test's name, so it must be unique and without blanks or
// punctuation. The last two are fragments of the expected complaint.
struct Mistake {
    std::string name, model, screen, complaint;
};

class SurveyOfAMistake : public testing::TestWithParam<Mistake> {};

// Both fragments must occur in the same complaint; others may stand beside it, since one mistake
// can have several effects.
TEST_P(SurveyOfAMistake, SaysWhereAndWhat) {
    const Monastery monastery(GetParam().model);
    EXPECT_THAT(survey(monastery.areas, monastery.landmarks),
                Contains(AllOf(HasSubstr(GetParam().screen), HasSubstr(GetParam().complaint))));
}

// Places are world coordinates, and "zz.world:1" is the first added line. The blank that ends
// "screen 32 " keeps it from matching a longer number or a variant such as "32.1".
const Mistake Mistakes[] = {
    {"FurnitureOnAPlace", "block 130 70", "screen 34 (131, 71)", "block at zz.world:1"},
    {"OnlyInOneVariant", "when workshop 4\nblock 86 188\nend", "screen 118.4 (87, 189)", "2x2 free cells"},
    {"SeatShutIn", "block 32:34 68:78", "screen 3 (35, 72)", "shut in"},
    {"ObjectBuried", "block 89 41 7", "screen 8 (90, 42)", "over a top at 7"},
    {"ObjectOutOfReach", "block 122:124 70:74", "screen 116.1 (125, 72)", "cannot be taken"},
    {"NoRoomForALeaf", "block 130 38", "screen 38 (130, 38)", "no room for its leaf"},
    {"RiseOfOne", "ground oak 135:138 100:103 3", "screen 32 ", "a rise of 1"},
    {"BlockedFootOfAFlight", "block 55 110", "screen 28 ", "at both ends"},
    {"PocketOpenToTheNextScreen", "block 134:139 106\nblock 134 106:117\nblock 138 106:117", "screen 32 ",
     "cut off"},
    {"DoorwayTooNarrow", "block 31 101:104", "screen 11 ", "two cannot pass"},
    {"DoorwayWalledUp", "block 31 101:107", "screen 12 ", "never be reached"},
    {"HoleInTheOuterWall", "opening 47 116:120", "screen 15 ", "no way west"},
    {"TimedWalkTooLong", "block 49:61 99", "landmarks.txt:", "has grown"},
};

INSTANTIATE_TEST_SUITE_P(Each, SurveyOfAMistake, testing::ValuesIn(Mistakes),
                         [](const auto& test) { return test.param.name; });

TEST(Heights, NoSearchClimbsFromAFlightOntoTheWalls) {
    const Monastery monastery;
    const std::pair<int, Point> feetOfFlights[] = {{10, {18, 44}}, {6, {82, 103}}, {42, {98, 42}}};
    for (const auto& [screen, foot] : feetOfFlights) {
        const Area& area = monastery.area(screen);
        std::set<int> heights;
        for (const Point point : area.flood(foot, [](Point) { return true; })) {
            heights.insert(area.height(point));
        }
        // Shows that the search did climb the flight; without this, one that never left the foot
        // would pass the next check.
        EXPECT_TRUE(heights.contains(TopOfFlight)) << "screen " << screen;
        EXPECT_FALSE(heights.contains(Impassable)) << "screen " << screen;
    }
}

TEST(Heights, AVariantChangesOnlyItsOwnBlock) {
    const std::vector<uint8_t> file = heightsFile(Monastery().areas);
    // Three variants of 150 blocks, each of 24 by 24 cells. With the margin of 4, screen 28's
    // block begins at (44, 92), which puts (56, 96) at column 12 and row 4.
    ASSERT_EQ(file.size(), 450u * 576);
    // The keep's gate is at (56, 96): column 12 and row 4 of screen 28's block.
    EXPECT_EQ(file[28 * 576 + 4 * 24 + 12], 2);
    // The same cell in the second variant's block, 150 blocks further on, is a wall.
    EXPECT_EQ(file[(150 + 28) * 576 + 4 * 24 + 12], 15);
    // The mirror is at (31, 108): column 3 and row 16. Screen 140 is that room with the mirror open.
    EXPECT_EQ(file[(300 + 114) * 576 + 16 * 24 + 3], 15);
    EXPECT_EQ(file[(300 + 140) * 576 + 16 * 24 + 3], 2);
}

TEST(Exits, EachFloorHasItsOwnBytes) {
    const Landmarks landmarks({{"", 1, "screen 23 gate: north"},
                               {"", 2, "screen 69 stair head: east down"},
                               {"", 3, "screen 114 mirror room: north west?"}});
    // Sides start closed and each named one clears its bit: north alone turns 0x0F into 0x0D, and
    // east with stairs down gives 0x2E. "west?" opens its side like "west", hence 0x09. The upper
    // floors begin at 208 and 216 with rows 16 bytes apart, so their rows alternate in halves of
    // eight.
    std::vector<uint8_t> expected(512, 0x0F);
    expected[12 * 16 + 8] = 0x0D;
    expected[208 + 2 * 16 + 1] = 0x2E;
    expected[216 + 6 * 16 + 2] = 0x09;
    EXPECT_EQ(exitsFile(landmarks), expected);
}

}  // namespace
}  // namespace world
