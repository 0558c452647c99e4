#include <gmock/gmock.h>

#include "tools/scenery/small_world.h"
#include "world/scenery/cover.h"
#include "world/scenery/preview.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Screen 34's floor, from (-30, -30) to (50, 50) of the screen, with a post a quarter of a cell wide, a rug
/// and a round tub defined, and ice.
const std::string Room =
    "material stone blocks granite.3\n"
    "prop post 1 1\nbox oak.3 0.375:0.625 0.375:0.625 0:9\nblock 0 0\nend\n"
    "prop rug 2 1\nbox crimson.3 0:w 0:d 0:0.25\nblock 0:w 0:d\nend\n"
    "prop tub 4 4\ncylinder oak.3 0.25:w-0.25 0.25:d-0.25 0:3\nblock 0:w 0:d\nend\n"
    "prop round_tub 4 4\ncylinder oak.3 0.25:w-0.25 0.25:d-0.25 0:3\nblock 1:w-1 0:d\nblock 0:w 1:d-1\nend\n"
    "screen 34\nground stone -30:50 -30:50 0\nmaterial ice ripples snow.3\n";

bool everywhere(int, int, int) {
    return true;
}

TEST(Cover, WhatBlocksMustBeDrawnOverEveryCellThatItBlocks) {
    struct Case {
        std::string lines;
        /// The offence, from the line of the last statement; empty when there is none.
        std::string fault;
    };
    const Case cases[] = {
        {"post 4 4", ""},
        // Half a cell over, the post is still thin, but blocks the cells on either side of it.
        {"post 4.5 4", "test.world:22: post blocks more than it covers (its block at test.world:4)"},
        {"rug 4 4", "test.world:22: rug blocks more than it covers"},
        {"block 4 4", "test.world:22: this block stands on open floor"},
        {"block 4 4 2", "test.world:22: this block stands on open floor"},
        // Only its corners stand out of the round tub.
        {"tub 4 4", "test.world:22: tub blocks more than it covers"},
        {"round_tub 4 4", ""},
        // Something else drawn there covers it, whatever line draws it.
        {"box oak.3 4:6 4 0:4\nblock 4:6 4", ""},
        {"wall stone 4:9 4\nblock 4:9 4", ""},
        // A loft lower than a man does, and a rail the cells that it crosses; a roof above him does not.
        {"box oak.3 4:6 4 8:8.5\nblock 4:6 4", ""},
        {"box oak.3 4:8 4.45:4.55 4:4.5\nblock 4:8 4", ""},
        {"box oak.3 4:8 4.45:4.55 4:4.5\nblock 4:8 4:6", "test.world:23: this block stands on open floor"},
        {"box oak.3 4:6 4 9:12\nblock 4:6 4", "test.world:23: this block stands on open floor"},
        // An open grave does, though snow and a slab do not.
        {"box stone 4:6 4:6 -3:0.1 carve\nblock 4:6 4:6", ""},
        {"box stone 4:6 4:6 -1:0.1 carve\nblock 4:6 4:6", "test.world:23: this block stands on open floor"},
        {"ball snow.4 4:6 4 -1.5:1.5\nblock 4:6 4", "test.world:23: this block stands on open floor"},
        // A pond is kept off by its ice, though its kerb is low.
        {"box stone 4:8 4:8 0:1\nbox ice 4.25:7.75 4.25:7.75 0.5:1.1 carve\nblock 4:8 4:8", ""},
        {"box stone 4:8 4:8 0:1\nblock 4:8 4:8", "test.world:23: this block stands on open floor"},
    };
    for (const auto& [lines, fault] : cases) {
        const std::vector<std::string> faults = bareBlocks(SmallWorld(Room + lines).model, everywhere);
        if (fault.empty()) {
            EXPECT_THAT(faults, IsEmpty()) << lines;
        } else {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault))) << lines;
        }
    }
}

TEST(Cover, AFaultNamesTheCellsThatLookOpen) {
    const std::vector<std::string> faults = bareBlocks(SmallWorld(Room + "post 4.5 4").model, everywhere);
    // Screen 34 begins at (128, 64); the post stands on the line between its cells 4 and 5.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0], HasSubstr("(132, 68)"));
    EXPECT_THAT(faults[0], testing::Not(HasSubstr("(133, 68)")));

    const std::vector<std::string> tub = bareBlocks(SmallWorld(Room + "tub 4 4").model, everywhere);
    ASSERT_EQ(tub.size(), 1u);
    EXPECT_THAT(tub[0], HasSubstr("(132, 68) (132, 71) (135, 68) (135, 71)"));
}

TEST(Cover, OnlyWhatSomeoneCanWalkBesideMatters) {
    const SmallWorld small(Room + "block 4 4");
    EXPECT_THAT(bareBlocks(small.model, [](int, int x, int) { return x != 132; }), IsEmpty());
    EXPECT_THAT(bareBlocks(small.model, [](int storey, int, int) { return storey == 0; }),
                testing::SizeIs(1));
}

TEST(Cover, TheHingeOfADoorIsDrawnByItsFrame) {
    SmallWorld small(Room + "wall stone 0:9 2\nopening 4:7 2\nblock 6 2");
    EXPECT_THAT(bareBlocks(small.model, everywhere), ElementsAre(HasSubstr("test.world:24")));
    small.model.leaves.push_back({Cells{134, 66, 135, 67}.box(0, 11), West, 3, false});
    EXPECT_THAT(bareBlocks(small.model, everywhere), IsEmpty());
}

TEST(Cover, TheSheetPaintsBlockedCellsAtTheHeightWhereTheyBlock) {
    // A bare block on the floor, and a table top at 4 that is drawn.
    const std::string table = Room + "box oak.3 8 8 0:4\n";
    const SmallWorld plain(table), blocked(table + "block 4 4\nblock 8 8 4");
    SheetStyle style;
    style.zoom = style.columns = 1;
    const auto sheetOf = [&](const SmallWorld& small) {
        const Screen screen = small.screen("34");
        style.blocked = {blockedCells(small.model, 0, {}, Cells{96, 32, 192, 128})};
        return contactSheet({screen}, palette(), style);
    };
    const tools::TranslucentPicture before = sheetOf(plain), after = sheetOf(blocked);
    // The floor at (x, y, z) of the screen lands on (160 + 8 (x - y), 44 + 4 (x + y) - 4 z); the middle of
    // the bare cell (4.5, 4.5) is painted at knee height, 2, and that of the top at 4.
    EXPECT_NE(after.at(160, 80 - 8), before.at(160, 80 - 8));
    EXPECT_EQ(after.at(160, 80 + 8), before.at(160, 80 + 8)) << "the floor in front of it";
    EXPECT_NE(after.at(160, 112 - 16), before.at(160, 112 - 16));
    EXPECT_EQ(after.at(120, 80), before.at(120, 80)) << "open floor";
    // Bare cells are painted more strongly than those that something covers.
    const auto redness = [](tools::Rgba colour) { return colour.red - colour.blue; };
    EXPECT_GT(redness(after.at(160, 72)) - redness(before.at(160, 72)), 40);
}

}  // namespace
}  // namespace world
