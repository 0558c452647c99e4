#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/game_fixture.h"
#include "support/scratch_folder.h"
#include "world/plan/map_files.h"
#include "world/scenery/tile_sheet.h"

namespace {

/// Screen 34 lies at column 8 and row 4 of the ground floor, screen 69 at column 1 and row 2 of the first
/// floor and screen 114 at column 2 and row 6 of the second. Heights are absolute; the floors' bases are 0,
/// 11 and
/// 22. Nothing else of the monastery is there.
const std::string Plan = R"(material stone blocks granite.3
screen 34
ground stone -1:16 0:16 0
ground stone 2:6 2:6 3
stairs stone 8:12 3:5 1 east
wall stone 0:16 12
screen 69
ground stone 0:16 0:16 15
ground stone 0:3 0:3 24
screen 114
ground stone 0:16 0:16 27
)";

const std::vector<tools::SourceLine> Sides = {{"", 1, "screen 34 choir: east south up"},
                                              {"", 2, "screen 69 stair head: west down"},
                                              {"", 3, "screen 114 mirror room: north"}};

/// The height above its floor's base that the plan gives to a cell of screen 34, counted from its corner.
int32_t plannedOnTheChoir(int32_t x, int32_t y) {
    const bool onScreen = x >= 0 && x < 16 && y >= 0 && y < 16;
    if (onScreen && y == 12) return 15;
    if (x >= 8 && x < 12 && y >= 3 && y < 5) return 1 + (x - 8);
    if (x >= 2 && x < 6 && y >= 2 && y < 6) return 3;
    return x >= -1 && x < 16 && y >= 0 && y < 16 ? 0 : 15;
}

/// The plan baked by the tools, and read back by the running game as it reads its own files.
class BakedMap : public InGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        folder.write("plan.world", Plan);
        model.emplace(folder.path(), palette);
        const std::vector<uint8_t> heights = world::heightsFile(world::allAreas(*model));
        const std::vector<uint8_t> exits = world::exitsFile(world::Landmarks(Sides));
        ASSERT_EQ(heights.size(), Game::game->heightsData->length);
        ASSERT_EQ(exits.size(), Game::exitsMap->length);
        std::ranges::copy(heights, Game::game->heightsData->begin());
        std::ranges::copy(exits, Game::exitsMap->begin());
    }

    /// The height buffer that the game loads for someone standing there.
    static void loadAround(const Position& spot) {
        Entity& friar = character(Who::Friar);
        friar.x = spot.x;
        friar.y = spot.y;
        friar.height = spot.height;
        Game::current = &friar;
        Game::heights = &Game::mainHeights;
        Game::loadScreenHeights();
    }

    const tools::Palette palette{MORVEK_SOURCE_DIR "/content/art/palette.txt"};
    const ScratchFolder folder;
    std::optional<world::Model> model;
};

TEST_F(BakedMap, EachCellOfTheAreaHasItsPlannedHeight) {
    loadAround({136, 72, 0});
    // The area has a margin of 4 round the screen, which begins at (128, 64).
    EXPECT_EQ(Game::areaOriginX, 124);
    EXPECT_EQ(Game::areaOriginY, 60);
    for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
            EXPECT_EQ(Game::cellAt(x, y), plannedOnTheChoir(x - 4, y - 4))
                << "local (" << x << ", " << y << ")";
        }
    }
}

TEST_F(BakedMap, TheUpperFloorsReadAboveTheirOwnBases) {
    struct Case {
        Position spot;
        int32_t x, y, height;
    };
    const Case cases[] = {
        {{24, 40, 15}, 4 + 8, 4 + 8, 4},     // Screen 69's floor at 15, 4 above the scriptorium's base.
        {{24, 40, 15}, 4 + 1, 4 + 1, 13},    // Its landing at 24: the top of a flight to the library.
        {{24, 40, 15}, 4 + 3, 4 + 3, 4},     // Just beside the landing.
        {{40, 104, 27}, 4 + 5, 4 + 5, 5},    // Screen 114's floor at 27, 5 above the library's base.
        {{40, 104, 27}, 4 + 16, 4 + 5, 15},  // Its eastern margin, where nothing is planned.
    };
    for (const Case& each : cases) {
        loadAround(each.spot);
        EXPECT_EQ(Game::cellAt(each.x, each.y), each.height)
            << "(" << each.x << ", " << each.y << ") by (" << each.spot.x << ", " << each.spot.y << ")";
    }
}

TEST_F(BakedMap, EachScreenHasItsPlannedExits) {
    // Bits 0 to 3 close the sides east, north, west and south; 0x10 and 0x20 are the stairs up and down.
    const auto planned = [](ScreenGrid::Cell cell) {
        if (cell == ScreenGrid::Cell{8, 4, 0}) return 0x02 | 0x04 | 0x10;
        if (cell == ScreenGrid::Cell{1, 2, 1}) return 0x01 | 0x02 | 0x08 | 0x20;
        if (cell == ScreenGrid::Cell{2, 6, 2}) return 0x01 | 0x04 | 0x08;
        return 0x0F;
    };
    for (int32_t index = 0; index < ScreenGrid::CellCount; ++index) {
        const ScreenGrid::Cell cell = ScreenGrid::cellAtIndex(index);
        if (!ScreenGrid::isRoom(cell)) continue;
        EXPECT_EQ(PathSearch::exitsByte(cell.column, cell.row, cell.floor), planned(cell))
            << "screen " << ScreenGrid::numberAt(cell) << " at (" << cell.column << ", " << cell.row << ", "
            << cell.floor << ")";
    }
}

TEST_F(BakedMap, EachCellOfTheViewHasItsPaintedLayers) {
    const std::vector<world::View> views = world::allViews();
    std::vector<world::Screen> screens{{*model, *std::ranges::find(views, "34", &world::View::name)}};
    const world::TileSheet sheet(screens, palette);
    // The sheet of so small a plan needs fewer than 256 tiles; numbers beyond it show both of a layer's
    // bytes.
    int32_t tiles = 0;
    for (std::vector<world::Layer>& cell : screens.front().cells) {
        for (world::Layer& layer : cell) {
            if (layer.tile != 0) layer.tile += 256 * (tiles++ % 4);
        }
    }
    ASSERT_GT(tiles, 200) << "the fixture paints too little to tell";
    const std::vector<uint8_t> rooms = world::roomsFile(screens);
    ASSERT_EQ(rooms.size(), Game::game->roomsData->length);
    std::ranges::copy(rooms, Game::game->roomsData->begin());

    View::currentScreen = 34;
    View::copyScreenTiles();
    for (int32_t row = 0; row < 22; ++row) {
        for (int32_t column = 0; column < 20; ++column) {
            const std::vector<world::Layer>& painted = screens.front().cellAt(16 * column, 8 * row);
            for (int32_t layer = 0; layer < 3; ++layer) {
                const View::TileLayer read = View::screenTiles.row((row * 20 + column) * 3 + layer);
                const world::Layer none{};
                const world::Layer& meant = layer < std::ssize(painted) ? painted[layer] : none;
                EXPECT_EQ(read.keyU, static_cast<uint8_t>(meant.key.u));
                EXPECT_EQ(read.keyV, static_cast<uint8_t>(meant.key.v));
                EXPECT_EQ(read.tile(), meant.tile)
                    << "layer " << layer << " of (" << column << ", " << row << ")";
            }
        }
    }
}

}  // namespace
