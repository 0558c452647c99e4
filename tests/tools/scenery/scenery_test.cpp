#include <gmock/gmock.h>

#include "tools/scenery/small_world.h"
#include "world/scenery/parallel.h"
#include "world/scenery/preview.h"

namespace world {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Screen 34 has camera 0, so its (x, y) is (u - 12, v - 12).
const std::string Floor = "material stone blocks granite.3\nscreen 34\nground stone -30:50 -30:50 0\n";

bool isOfRamp(tools::Colour colour, const std::string& name) {
    const tools::Ramp ramp = palette().ramp(name);
    return colour >= ramp.first && colour < ramp.first + ramp.size;
}

TEST(Scenery, APillarCoversOnlyThoseBehindIt) {
    const Screen screen = SmallWorld(Floor + "box oak.3 8 8 0:12 solid").screen("34");
    // The pillar's foot is at row 112, in the middle of the view.
    EXPECT_TRUE(screen.covers({19, 19, 0}, 160, 90));
    EXPECT_TRUE(screen.covers({20, 19, 0}, 164, 90));
    EXPECT_FALSE(screen.covers({22, 22, 0}, 160, 100));
    EXPECT_FALSE(screen.covers({22, 21, 0}, 164, 100));
    EXPECT_FALSE(screen.covers({19, 19, 0}, 150, 98)) << "the floor beside it";
}

TEST(Scenery, TheFloorDoesNotCoverTheFarEndOfADoorLeaf) {
    const Screen screen = SmallWorld(Floor).screen("34");
    // The leaf has the keys of its hinge, (u, v) = (18, 12), and reaches four cells to the right.
    EXPECT_FALSE(screen.covers({18, 12, 0}, 238, 80));
}

TEST(Scenery, AWallCoversADoorLeafThatSwingsBehindIt) {
    SmallWorld small(Floor + "wall stone -8:24 0\nopening 4:7 0 9");
    // The hinge is the doorway's right-hand cell, (u, v) = (18, 12), and the leaf goes on to the upper right.
    small.model.leaves.push_back({Cells{134, 64, 135, 65}.box(0, 11), North, 3, true});
    const Screen screen = small.screen("34");
    Cells{210, 30, 230, 56}.forEach([&](int x, int y) {
        EXPECT_TRUE(screen.covers({18, 12, 0}, x, y)) << x << ", " << y;
    });
}

TEST(Scenery, AWallIsCutDownOnlyWhereItHidesTheFloor) {
    // The east wall is between the camera and the floor; the west wall is behind it.
    const std::string wall =
        Floor + "prop hanging 2 1 mounted\nbox crimson.3 0:w 0:0.5 6:9\nend\nhanging 15 7 west\n";
    const auto pixelsOf = [](const std::string& text, const std::string& screen, const std::string& ramp) {
        const tools::Picture picture = SmallWorld(text).screen(screen).picture();
        return std::ranges::count_if(picture.pixels(),
                                     [&](tools::Colour colour) { return isOfRamp(colour, ramp); });
    };
    const std::string cut = wall + "wall oak.3 16 0:16", kept = cut + " keep=34";
    // 16 cells are 128 pixels along; 14 units are 56 pixels high, and the low course 8.
    EXPECT_GT(pixelsOf(kept, "34", "oak"), 128 * 56);
    EXPECT_LT(pixelsOf(cut, "34", "oak"), 128 * 20);
    EXPECT_EQ(pixelsOf(cut, "34", "crimson"), 0);
    EXPECT_GT(pixelsOf(Floor + "wall oak.3 -1 0:16", "34", "oak"), 128 * 48);
}

TEST(Scenery, TheFilesGiveBackEveryVariantAsPainted) {
    const SmallWorld small(
        Floor + "ball moss.3 3:7 3:7 0:9\nwall stone 0:16 0\nwhen choir 1\ncone oak.3 8:11 8:11 0:7\nend");
    std::vector<Screen> screens{small.screen("34"), small.screen("34.1")};
    const tools::Picture painted[] = {screens[0].picture(), screens[1].picture()};
    ASSERT_NE(painted[0], painted[1]);
    const tools::Picture sheet = TileSheet(screens, palette()).picture();
    const std::vector<uint8_t> rooms = roomsFile(screens);
    ASSERT_EQ(rooms.size(), 450u * 5280);

    for (const int variant : {0, 1}) {
        tools::Picture drawn(320, 176);
        Cells{0, 0, 20, 22}.forEach([&](int column, int row) {
            for (int layer = 0; layer < 3; ++layer) {
                const uint8_t* bytes =
                    &rooms[(variant * 150 + 34) * 5280 + (row * 20 + column) * 12 + layer * 4];
                const int tile = bytes[2] | bytes[3] << 8;
                if (tile != 0) {
                    drawn.stamp(sheet.cut(tile & 0xF0, (tile >> 8) * 128 + (tile & 15) * 8, 16, 8),
                                column * 16, row * 8);
                }
            }
        });
        EXPECT_TRUE(drawn == painted[variant]) << variant;
    }
}

TEST(Scenery, AHaloSitsOnItsFlameAndANinthIsRefused) {
    // (u, v, z) = (21, 18, 5) lands on (184, 84).
    EXPECT_THAT(SmallWorld(Floor + "light 9 6 5").screen("34").halos,
                testing::ElementsAre(std::pair(184, 84)));
    const std::string eight = Floor + "light 4 8 5 repeat=8,1,0\n";
    EXPECT_EQ(SmallWorld(eight + "light 18 8 5").screen("34").halos.size(), 8u) << "a neighbour's gives way";
    EXPECT_THAT([&] { SmallWorld(eight + "light 3 3 5").screen("34"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("test.world:5: a ninth light on screen 34")));
}

TEST(Scenery, ATightSheetSharesTilesAndThenNamesTheDearestLine) {
    const SmallWorld small(Floor + "box oak.3 1 1 0:2\nball stone 3:13 3:13 0:20 keep=34");
    const auto bake = [&](int limit) {
        std::vector<Screen> screens{small.screen("34")};
        return TileSheet(screens, palette(), limit);
    };
    const int exact = bake(MostTiles).count();
    EXPECT_LT(bake(exact - 1).count(), exact);
    EXPECT_THAT([&] { bake(3); },
                ThrowsMessage<std::runtime_error>(HasSubstr("test.world:5: the monastery needs")));
}

TEST(Scenery, OtherRoomsAreDuskButForTheLightAtTheirDoors) {
    const tools::Picture picture =
        SmallWorld(Floor + "wall stone 16 -30:50\nopening 16 6:10").screen("34").picture();
    // The floor at (x, y) lands on (160 + 8 (x - y), 44 + 4 (x + y)).
    EXPECT_TRUE(isOfRamp(picture.at(160, 108), "granite"));
    EXPECT_TRUE(isOfRamp(picture.at(240, 148), "granite")) << "just beyond the door";
    EXPECT_TRUE(isOfRamp(picture.at(272, 164), "dusk"));
}

TEST(Scenery, TheNightSheetIsAsDarkAsTheGameInTheOssuaryAndUpstairs) {
    // The same plain floor under three views: the church's choir, the ossuary, and its stair on the middle
    // storey.
    const SmallWorld small(
        "material slab plain granite.4\nscreen 34\nground slab -30:50 -30:50 0\n"
        "screen 40\nground slab -30:50 -30:50 0\nstorey 1\nground slab 80:120 0:60 11\n");
    SheetStyle style;
    style.zoom = style.columns = 1;
    const auto middleOf = [&](const std::string& name, bool night) {
        style.night = night;
        return contactSheet({small.screen(name)}, palette(), style).at(ViewWidth / 2, ViewHeight * 2 / 3);
    };
    const tools::Rgba day = middleOf("34", false);
    ASSERT_EQ(middleOf("40", false), day);
    ASSERT_EQ(middleOf("127", false), day);
    // By night the game multiplies red, green and blue by 0.3, 0.3 and 0.6; in the ossuary by half that, and
    // on the middle storey by 0.8 more.
    const auto expectTinted = [&](const std::string& name, double factor) {
        const tools::Rgba night = middleOf(name, true);
        EXPECT_NEAR(night.red, day.red * 0.3 * factor, 1) << name;
        EXPECT_NEAR(night.green, day.green * 0.3 * factor, 1) << name;
        EXPECT_NEAR(night.blue, day.blue * 0.6 * factor, 1) << name;
    };
    expectTinted("34", 1);
    expectTinted("40", 0.5);
    expectTinted("127", 0.5 * 0.8);
}

/// Where someone standing at `spot` is first seen from below, in each column of his legs: the lowest pixel of
/// him over which the game does not draw the scenery again. Nothing if the game does not draw him at all: he
/// is off the screen, on another floor, or outside the rooms of the monastery.
std::vector<std::pair<int, int>> lowestShown(const Screen& screen, Vec spot) {
    // The engine draws nobody further from the corner of the view's local coordinates.
    constexpr int Farthest = 81;
    constexpr int Legs = 4;
    const auto floorBaseOf = [](int height) { return height <= 12 ? 0 : height <= 23 ? 11 : 22; };
    const View& view = screen.view;
    const auto [u, v] =
        Projection::rotate(nearest(spot.x), nearest(spot.y), -ScreenGrid::cameraOf(view.cell));
    const int x = view.originX() + u - Projection::Margin, y = view.originY() + v - Projection::Margin;
    const int base = baseOf(view.cell.floor), height = base + nearest(spot.z);
    const int footX = nearest(pixelX(spot)), footY = nearest(pixelY(spot));
    const bool drawn =
        u >= 0 && u <= Farthest && v >= 0 && v <= Farthest && floorBaseOf(height) == base &&
        ScreenGrid::isRoom({x / ScreenGrid::ScreenSize, y / ScreenGrid::ScreenSize, view.cell.floor}) &&
        footX >= 0 && footX < ViewWidth && footY >= 0 && footY < ViewHeight;
    std::vector<std::pair<int, int>> shown;
    if (!drawn) return shown;
    const Figure figure(spot);
    for (int column = footX - Legs; column < footX + Legs; ++column) {
        for (int row = std::min(figure.pixels().bottom, ViewHeight) - 1;
             row >= std::max(figure.pixels().top, 0); --row) {
            if (column < 0 || column >= ViewWidth || !figure.fills(column, row) ||
                screen.covers(spot, column, row)) {
                continue;
            }
            shown.emplace_back(column, row);
            break;
        }
    }
    return shown;
}

/// The places, in world coordinates, of those who would be seen standing over nothing on a screen: with the
/// backdrop behind the lowest part of them that shows, or, where their feet show, something further away than
/// their own floor.
std::string floatersOn(const Model& model, const Screen& screen) {
    const Stage stage(model, screen.view);
    const Painting painting = paint(stage, palette());
    const tools::Picture picture = screen.picture();
    std::vector<Vec> spots = stage.ownSpots;
    spots.insert(spots.end(), stage.otherSpots.begin(), stage.otherSpots.end());
    std::string places;
    for (const Vec spot : spots) {
        const int footY = nearest(pixelY(spot));
        const bool overVoid = std::ranges::any_of(lowestShown(screen, spot), [&](auto pixel) {
            const auto [x, y] = pixel;
            const bool atFeet = y >= footY - 2;
            // A floor one step lower beside him is still his.
            return picture.at(x, y) == tools::Clear || (atFeet && painting.at(x, y).point.z < spot.z - 1.1);
        });
        if (!overVoid) continue;
        const auto [u, v] =
            Projection::rotate(nearest(spot.x), nearest(spot.y), -ScreenGrid::cameraOf(screen.view.cell));
        places += " (" + std::to_string(screen.view.originX() + u - Projection::Margin) + ", " +
                  std::to_string(screen.view.originY() + v - Projection::Margin) + ")";
    }
    return places;
}

TEST(Scenery, AHoleUnderAPlaceToStandLeavesHimOverTheVoid) {
    // In the room beyond the east wall, which is cut down, local (20, 4) is (148, 68).
    const std::string world = Floor + "wall stone 16 -30:50\n";
    EXPECT_EQ(floatersOn(SmallWorld(world).model, SmallWorld(world).screen("34")), "");
    const SmallWorld holed(world + "box stone 19:21 3:5 -20:1 carve only=34\n");
    EXPECT_THAT(floatersOn(holed.model, holed.screen("34")), HasSubstr("(148, 68)")) << "feet in a pit";
    // Beyond a low wall, at the edge of the world: his feet are hidden, and there is nothing behind his legs.
    const SmallWorld edge(
        "material stone blocks granite.3\nscreen 34\nground stone -30:50 -8:50 0\n"
        "wall stone -30:50 -4 8\n");
    EXPECT_THAT(floatersOn(edge.model, edge.screen("34")), HasSubstr("(132, 57)"));
}

/// Wherever anyone can stand and be seen, in the screen's own room or in another, what the game shows behind
/// the lowest part of him is the scenery, never the backdrop: his own floor where his feet show, else what
/// lies beyond him.
TEST(Scenery, NobodyStandsOverTheVoid) {
    const Model model(MORVEK_SOURCE_DIR "/content/world", palette());
    std::vector<Screen> screens = makeScreens(model, allViews());
    const TileSheet sheet(screens, palette());
    std::vector<std::string> floating(screens.size());
    inParallel(screens.size(), [&](size_t index) { floating[index] = floatersOn(model, screens[index]); });
    for (size_t i = 0; i < screens.size(); ++i) {
        EXPECT_EQ(floating[i], "") << "someone floats on screen " << screens[i].view.name();
    }
}

TEST(Monastery, SharingTilesSpoilsLittleAndHidesNobodyDifferently) {
    const Model model(MORVEK_SOURCE_DIR "/content/world", palette());
    const std::vector<Screen> exact = makeScreens(model, allViews());
    std::vector<Screen> baked = exact;
    const TileSheet sheet(baked, palette());
    for (size_t i = 0; i < exact.size(); ++i) {
        const tools::Picture before = exact[i].picture(), after = baked[i].picture();
        int changed = 0, newlyWrong = 0;
        Cells{0, 0, ViewWidth, ViewHeight}.forEach(
            [&](int x, int y) { changed += before.at(x, y) != after.at(x, y); });
        EXPECT_LT(changed, ViewWidth * ViewHeight / 25) << "on screen " << exact[i].view.name();

        const Stage stage(model, exact[i].view);
        const Painting painting = paint(stage, palette());
        for (const Vec spot : exact[i].spots) {
            const Figure figure(spot);
            figure.pixels().within(stage.frame).forEach([&](int x, int y) {
                if (!figure.fills(x, y)) return;
                const bool covered = baked[i].covers(spot, x, y);
                newlyWrong +=
                    covered != exact[i].covers(spot, x, y) && covered != figure.isBehind(painting.at(x, y));
            });
        }
        EXPECT_EQ(newlyWrong, 0) << "on screen " << exact[i].view.name();
    }
}

TEST(Monastery, TheFriarIsAlwaysSeenAndOnTheRightSideOfThings) {
    const Model model(MORVEK_SOURCE_DIR "/content/world", palette());
    std::vector<Screen> screens = makeScreens(model, allViews());
    long pixels = 0, wrong = 0;
    for (const Screen& screen : screens) {
        pixels += screen.occlusion.pixels;
        wrong += screen.occlusion.wrongPixels;
        EXPECT_EQ(screen.occlusion.hiddenSpots.size(), 0u) << "on screen " << screen.view.name();
    }
    EXPECT_LT(wrong, pixels * 0.005);
}

}  // namespace
}  // namespace world
