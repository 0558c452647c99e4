// Wherever the player steers the friar.

#include <algorithm>
#include <set>

#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "monastery/in_monastery.h"

namespace {

using FreeWalk = InMonastery;

// Moves the friar and the doors to match the stance and leaves them so; callers must not count on
// where he stood before.
bool isOnTheGround(const Stance& stance) {
    stance.applyTo(friar());
    return standsOnTheGround(friar());
}

// Builds the screen's number from the floor's offset, the row and the column, to compare it with
// the one in the passage's end.
bool isOnScreen(const Stance& stance, const Doors::Passage::End& end) {
    const ScreenGrid::Cell cell = screenOf(stance.point);
    return Game::floorRowOffsets[cell.floor] + cell.row * ScreenGrid::Columns + cell.column == end.screen;
}

/// Whether the friar gets from well within one of a door's two screens to well within the other.
bool getsThrough(const Entity& door, const std::vector<Stance>& everywhere, const Doors::Passage::End& from,
                 const Doors::Passage::End& to) {
    // Measured by the greater of the distances in x and y. With a door at (50, 50), a friar at
    // (58, 58) is 8 away and too near, while one at (59, 50) is 9 away and counts.
    constexpr int32_t ClearOfTheDoor = 9;
    const auto isWellWithin = [&](const Stance& stance, const Doors::Passage::End& end) {
        return isOnScreen(stance, end) && cellsBetween(stance.point, door.position()) >= ClearOfTheDoor;
    };
    std::vector<Stance> starts;
    std::ranges::copy_if(everywhere, std::back_inserter(starts),
                         [&](const Stance& stance) { return isWellWithin(stance, from); });
    // The search does not go on from a third screen, so a way round through other rooms cannot
    // pass for a way through the door.
    const Exploration walks(
        starts, [&](const Stance& stance) { return isOnScreen(stance, from) || isOnScreen(stance, to); });
    return std::ranges::any_of(walks.stances(),
                               [&](const Stance& stance) { return isWellWithin(stance, to); });
}

TEST_F(FreeWalk, ReachesEveryScreen) {
    std::set<int32_t> reached;
    for (const Stance& stance : explore().onePerPoint()) {
        reached.insert(ScreenGrid::indexOf(screenOf(stance.point)));
    }
    for (int32_t index = 0; index < ScreenGrid::CellCount; ++index) {
        const ScreenGrid::Cell cell = ScreenGrid::cellAtIndex(index);
        // Checked both ways: a room must be reached, and a cell that is no room must not be.
        EXPECT_EQ(reached.contains(index), ScreenGrid::isRoom(cell))
            << "screen " << ScreenGrid::numberAt(cell);
    }
}

TEST_F(FreeWalk, NeverLeavesTheMapOrTheGroundAndAlwaysLeadsBack) {
    std::vector<std::string> faults;
    for (int32_t look = 0; look < LookCount; ++look) {
        showLook(look);
        const auto report = [&](const char* what, const Stance& stance) {
            faults.push_back(what + describe(stance.point) + ", look " + std::to_string(look));
        };
        const Exploration walks = explore();
        for (const Stance& stance : walks.stances()) {
            if (!ScreenGrid::isRoom(screenOf(stance.point))) {
                report("off the map at ", stance);
            } else if (!isOnTheGround(stance)) {
                report("off the ground at ", stance);
            }
        }
        // A stance off the map was not gone on from, so it has no way back and is named here as
        // well.
        for (const Stance& stance : walks.deadEnds()) report("no way back from ", stance);
    }
    expectNone(faults);
}

TEST_F(FreeWalk, PassesADoorOnlyWithItsPass) {
    // Gathered while the friar still has every pass, so that there are starting points on both
    // sides of the doors. The loop below narrows his passes.
    const std::vector<Stance> everywhere = explore().onePerPoint();
    for (const Doors::Passage passage : Doors::passages.rows()) {
        const Entity* door = std::ranges::find(Doors::doors, passage.pass, &Entity::permissionBit);
        if (door == Doors::doors.end() || door == &Doors::door(Door::KeepGate)) continue;
        SCOPED_TRACE("the door at " + describe(door->position()));
        for (const bool hasPass : {false, true}) {
            // With the pass, he has that one alone, so no other pass can be what lets him through.
            friar().doorMask = hasPass ? passage.pass : Passes{};
            EXPECT_EQ(getsThrough(*door, everywhere, passage.ends[0], passage.ends[1]), hasPass);
            EXPECT_EQ(getsThrough(*door, everywhere, passage.ends[1], passage.ends[0]), hasPass);
        }
    }
}

TEST_F(FreeWalk, IsStoppedByTheGatesThatTheStoryShuts) {
    // An odd look shuts the keep's gate, the relic hall and the mirror.
    showLook(1);
    const Exploration withEveryPass = explore();
    EXPECT_FALSE(withEveryPass.reachesScreen(Screen::RelicHall));
    EXPECT_FALSE(withEveryPass.reachesScreen(Screen::HiddenRoom));
    EXPECT_TRUE(withEveryPass.reachesScreen(Screen::Refectory)) << "by the ossuary";

    friar().doorMask = Doors::FriarsPasses;
    EXPECT_FALSE(explore().reachesScreen(Screen::Refectory));
}

TEST_F(FreeWalk, IsNotWalledInByWhatTheStoryPutsWhereHeStands) {
    // The looks are all searched first, as each is compared with every other, later ones too.
    std::vector<Exploration> walks;
    for (int32_t look = 0; look < LookCount; ++look) {
        showLook(look);
        walks.push_back(explore());
    }
    std::set<std::string> faults;
    for (int32_t look = 0; look < LookCount; ++look) {
        showLook(look);
        const auto isFree = [&](const Stance& stance) { return walks[look].has(stance); };
        for (const Exploration& earlier : walks) {
            for (const Stance& stance : earlier.onePerPoint()) {
                // What matters is a stance where this look puts the ground at another height than
                // his feet. One that he can still reach, or that is merely cut off on unchanged
                // ground, is passed over.
                if (isFree(stance) || isOnTheGround(stance)) continue;
                // The search does not go on from free stances but still lists them, so finding
                // none in the list means that he is walled in.
                const Exploration escape({stance}, std::not_fn(isFree));
                if (std::ranges::none_of(escape.stances(), isFree)) {
                    faults.insert(describe(stance.point) + ", look " + std::to_string(look));
                }
            }
        }
    }
    expectNone({faults.begin(), faults.end()});
}

}  // namespace
