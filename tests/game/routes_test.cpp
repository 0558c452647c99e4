/*
 * Sends a walker, the girl, over a small map and checks where she ends and which way she faces. A
 * test that shapes the map does so with wall, ground and closeSide before standAt or sendWalker
 * installs it; walkerArrives then runs steps until she arrives or the limit is reached. Other
 * tests call single parts directly: writing and reading commands, and loading the heights of a
 * screen. Screens are 16 cells wide, so (8, 9) spans x 128 to 143 and y 144 to 159.
 */
#include <algorithm>

#include "game/on_small_map.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"

namespace {

class Routes : public OnSmallMap {
protected:
    void expectArrivalAt(const Place& place) {
        // A failed ASSERT leaves this helper but not the test, which goes on with its next walk.
        ASSERT_TRUE(walkerArrives()) << "stopped at " << walker().position();
        settle();
        EXPECT_EQ(walker().position(), (Position{place.x, place.y, place.height}));
        EXPECT_EQ(walker().orientation, place.orientation);
    }
};

TEST_F(Routes, RoundAnObstacleAndAClosedSideToAnotherScreen) {
    map->wall(0, 138, 144, 138, 155);
    map->wall(0, 143, 144, 144, 160);
    // The second goal, at x 150, is on the next screen to the east, so this closed side forces a
    // way round.
    map->closeSide({8, 9, 0}, East);
    standAt({East, 130, 146, 0});

    const Place behindTheWall{North, 141, 150, 0};
    sendWalker({East, 134, 150, 0}, behindTheWall);
    expectArrivalAt(behindTheWall);

    const Place nextScreen{South, 150, 150, 0};
    sendWalker(behindTheWall, nextScreen);
    expectArrivalAt(nextScreen);
}

TEST_F(Routes, UpAFloorAndDownAgainByTheOnlyStair) {
    // One straight flight, rising eastwards through x 34..48 of the keep's west side.
    for (const int32_t floor : {0, 1}) {
        // The wall comes first and the steps are then cut into it, leaving y 50 to 51 and 56 to 57
        // as its sides. Height 1 lies at x 34 and height 15 at x 48.
        map->wall(floor, 34, 50, 48, 57);
        for (int32_t height = 1; height <= 15; ++height) {
            map->ground(floor, 33 + height, 52, 33 + height, 55, height);
        }
    }
    map->wall(0, 48, 48, 50, 63);
    map->addExitBits({2, 3, 0}, Game::StairsUp);
    map->addExitBits({2, 3, 1}, Game::StairsDown);
    for (const Orientation side : {North, South}) map->closeSide({2, 3, 1}, side);

    const Place below{West, 40, 70, 0};
    const Place above{South, 72, 56, 15};
    sendWalker(below, above);
    expectArrivalAt(above);
    sendWalker(above, below);
    expectArrivalAt(below);
}

TEST_F(Routes, ThroughADoorOnlyWithItsPass) {
    // The friar's cell, whose door hangs at (170, 30) with its leaf to the west.
    map->wall(0, 160, 30, 175, 30);
    map->ground(0, 160, 16, 175, 29, 2);
    map->ground(0, 160, 31, 175, 47, 2);
    map->ground(0, 168, 30, 169, 30, 2);
    map->closeSide({10, 1, 0}, East);
    standAt({East, 163, 40, 2});
    const Place outside{North, 169, 38, 2};
    const Place inside{West, 166, 22, 2};
    const Entity& door = Doors::door(Door::FriarsCell);

    sendWalker(outside, inside);
    EXPECT_FALSE(walkerArrives(200));
    EXPECT_EQ(walker().y, outside.y);
    EXPECT_GT(walker().blockedCount, 0);

    sendWalker(outside, inside, Pass::FriarsCell);
    // The door is watched on the way, since it is shut again by the time she has arrived.
    EXPECT_TRUE(runUntil([&] { return door.open; }, 100));
    expectArrivalAt(inside);
    EXPECT_FALSE(door.open);
}

TEST_F(Routes, ToTheFirstFreeSideOfACharacterAndFacingHim) {
    // This covers the cell two in front of the friar, (138, 152), so she has to take another side.
    map->wall(0, 138, 150, 139, 153);
    standAt({East, 136, 152, 0});
    sendWalker({East, 130, 157, 0}, {});
    walker().destination = Destination::ToFriar;
    expectArrivalAt({South, 136, 150, 0});
}

TEST_F(Routes, AWalkerWhoIsBlockedOnHisWayFindsAnother) {
    standAt({East, 130, 146, 0});
    const Place end{East, 142, 152, 0};
    sendWalker({East, 130, 152, 0}, end);
    // One step on, her route along y 152 is under way; only then is the friar put into it, at x
    // 136.
    ASSERT_TRUE(runUntil([] { return walker().x == 131; }));
    put(Who::Friar, {West, 136, 152, 0});
    expectArrivalAt(end);
}

TEST_F(Routes, NotAlongTheFootOfAFlightWhereNobodyCanTurn) {
    // Two steps rise to the north. The block at their foot leaves only the edge itself free.
    map->ground(0, 128, 144, 143, 149, 2);
    map->ground(0, 128, 150, 143, 150, 1);
    map->wall(0, 135, 152, 136, 163);
    standAt({East, 130, 158, 0});
    const Place end{West, 133, 153, 0};
    sendWalker({West, 139, 153, 0}, end);
    expectArrivalAt(end);
}

TEST_F(Routes, ToAnotherSideOfSomeoneWhoFacesTheFootOfAFlight) {
    map->ground(0, 128, 144, 143, 149, 2);
    map->ground(0, 128, 150, 143, 150, 1);
    // The cell two in front of him, (136, 151), is the foot of the steps, so she comes to his west
    // side.
    standAt({North, 136, 153, 0});
    sendWalker({East, 130, 157, 0}, {});
    walker().destination = Destination::ToFriar;
    expectArrivalAt({East, 134, 153, 0});
}

TEST_F(Routes, PlanningAWayFromBelowTheFloorLeavesTheWalkerWhereHeStood) {
    // Some yards lie a step below the floor of their screen.
    map->ground(0, 132, 144, 143, 163, -1);
    const Place inTheHollow{East, 136, 152, -1};
    standAt(inTheHollow);
    Game::select(friar());
    {
        // Ends with the braces, so the position below is read after the rehearsal is over.
        const Rehearsal rehearsal(friar());
        Game::writeTurnCommands(South);
        Game::writeEndCommand();
    }
    EXPECT_EQ(friar().position(), (Position{inTheHollow.x, inTheHollow.y, inTheHollow.height}));
}

TEST_F(Routes, RoundAPillarByTheOutermostCellsOfTheArea) {
    // The screen ends at x 143. The way west leads round the end of this wall, three cells beyond.
    map->wall(0, 140, 151, 144, 151);
    map->wall(0, 140, 151, 140, 163);
    standAt({East, 130, 146, 0});
    const Place end{West, 133, 153, 0};
    sendWalker({West, 143, 153, 0}, end);
    expectArrivalAt(end);
}

TEST_F(Routes, AScreenBeyondTheHeightsFileLeavesNoGroundBehind) {
    constexpr Place Square{East, 136, 152, 0};
    standAt(Square);
    int32_t& cell = MapGrid::grid[ScreenGrid::indexOf({Square.x >> 4, Square.y >> 4, 0})];
    const int32_t shown = cell;
    // Keeps the screen's number but sets variant 40, whose index lies 40 * 150 = 6000 past it.
    cell = MapGrid::numberInCell(shown) | 40 << 8;
    // Filled with walls first, so the zeros counted below must have been written by the failed
    // load.
    Game::heights->fill(Game::WallHeight);
    Game::select(friar());
    int32_t code = -1;
    try {
        Game::loadScreenHeights();
    } catch (const JException& failure) {
        code = failure.code;
    }
    cell = shown;
    EXPECT_EQ(code, JException::ArrayIndexOutOfBoundsException);
    EXPECT_EQ(std::count(Game::heights->begin(), Game::heights->end(), 0), Game::AreaCells);
}

TEST_F(Routes, CommandsAreABitStreamReadBackInOrder) {
    standAt({East, 136, 152, 0});
    Game::select(friar());
    {
        const Rehearsal rehearsal(friar());
        Game::writeTurnCommands(South);
        // Turns count from where he faces, which is still East: South is one turn right, West two
        // turns left.
        Game::writeTurnCommands(West);
        Game::writeCommandBits(0x8000, 1);
        Game::writeEndCommand();
    }
    // 010, 011 011, 1, 0001.
    EXPECT_EQ(static_cast<uint8_t>(friar().commands[0]), 0b0100'1101);
    // The 14 bits leave two over in the second byte, and they stay 0.
    EXPECT_EQ(static_cast<uint8_t>(friar().commands[1]), 0b1100'0100);
    using enum MoveCommand;
    for (const MoveCommand expected : {TurnRight, TurnLeft, TurnLeft, Ahead, End}) {
        // Still false with End next in line; it is reading End that sets it.
        EXPECT_FALSE(friar().commandsEnded);
        EXPECT_EQ(Game::nextMoveCommand(), expected);
    }
    EXPECT_TRUE(friar().commandsEnded);
}

}  // namespace
