/*
 * Builds a graph of stances by driving the engine itself: a stance is put on the friar, the doors
 * answer, and his step and his left turn become edges to other stances. The queries then work from
 * the finished lists. The search uses the game's global friar, doors and selection and leaves them
 * changed, so the map and the passes must be set before it starts.
 */
#include "monastery/exploration.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/world/doors.h"

namespace {

Door nameOf(const Entity& door) {
    return Door{door.id - FirstDoorId};
}

/// Stands the friar so, and lets the doors answer him.
Stance beforeHisMove(const Stance& stance) {
    stance.applyTo(friar());
    Game::selectMainArea();
    Game::select(friar());
    Game::loadScreenHeights();
    Game::markIfInArea(friar().occupancy);
    Doors::updateDoors();

    Game::select(friar());
    // The doors may have swung, so the heights are loaded afresh before the obstacles are marked.
    Game::loadScreenHeights();
    Game::markObstacles();
    return Stance::of(friar());
}

}  // namespace

ScreenGrid::Cell screenOf(const Position& point) {
    return {point.x / ScreenGrid::ScreenSize, point.y / ScreenGrid::ScreenSize, Game::floorOf(point.height)};
}

int32_t cellsBetween(const Position& a, const Position& b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool standsOnTheGround(Entity& walker) {
    Game::select(walker);
    Game::loadScreenHeights();
    Game::currentInArea();
    // On level ground he covers 2 x 2 cells, his own and those one less in x and y; on a slope,
    // his own alone.
    const int32_t reach = walker.onSlope ? 0 : 1;
    for (int32_t y = Game::localY - reach; y <= Game::localY; ++y) {
        for (int32_t x = Game::localX - reach; x <= Game::localX; ++x) {
            if (Game::areaFloorBase + Game::cellAt(x, y) != walker.height) return false;
        }
    }
    return true;
}

Stance Stance::of(const Entity& walker) {
    Stance stance{walker.position(), walker.orientation, walker.onSlope, walker.turnedOnSlope};
    for (const Entity& door : Doors::doors) {
        // Locked doors are left out, as applyTo does not touch them either.
        if (door.open && !door.locked) stance.openDoors.add(nameOf(door));
    }
    return stance;
}

void Stance::applyTo(Entity& walker) const {
    Entity::placeCharacter(walker, {facing, point.x, point.y, point.height});
    walker.onSlope = onSlope;
    walker.turnedOnSlope = turnedOnSlope;
    for (Entity& door : Doors::doors) {
        if (door.locked || door.open == openDoors.has(nameOf(door))) continue;
        door.open = !door.open;
        // door.open holds the new state by now. A door that does not turn backward opens to the
        // left and shuts to the right; one that does goes the other way, so opening and shutting
        // cancel out.
        door.orientation =
            turned(door.orientation, door.open == door.turnsBackward ? QuarterRight : QuarterLeft);
    }
}

uint64_t Stance::key() const {
    auto key = static_cast<uint64_t>(openDoors.bits);
    // Packs x, y, height and a byte of facing and slope below the doors' bits. A facing of 2 on a
    // slope, not turned, gives 2 * 4 + 2 = 10. Coordinates must lie from 0 to 255 to keep the keys
    // apart.
    for (const int32_t byte : {point.x, point.y, point.height, facing * 4 + onSlope * 2 + turnedOnSlope}) {
        key = key << 8 | static_cast<uint8_t>(byte);
    }
    return key;
}

Exploration::Exploration(const std::vector<Stance>& starts, const Filter& goesOn) {
    Game::followed = &friar();
    for (const Stance& start : starts) add(start);
    // Counts by index, as add lengthens the list during the loop and may move it in memory. Taking
    // stances in the order found makes the search breadth-first.
    for (size_t index = 0; index < found.size(); ++index) {
        if (!ScreenGrid::isRoom(screenOf(found[index].point)) || (goesOn && !goesOn(found[index]))) continue;
        const Stance before = beforeHisMove(found[index]);
        const auto record = [&] {
            const size_t next = add(Stance::of(friar()));
            predecessors[next].push_back(index);
            // Puts back the friar and the doors, so that the turn starts from where the step did.
            before.applyTo(friar());
            return next;
        };
        Friar::tryStepForward();
        const size_t afterStep = record();
        // Three turns to the left make one to the right.
        Game::turnCurrent(QuarterLeft);
        const size_t afterTurn = record();
        moves[index] = {afterStep, afterTurn};
    }
}

size_t Exploration::add(const Stance& stance) {
    const auto [entry, isNew] = indexes.try_emplace(stance.key(), found.size());
    if (isNew) {
        found.push_back(stance);
        predecessors.emplace_back();
        moves.emplace_back();
        // East with no open doors stands for the point alone; has(Position) builds the same key,
        // so the two must change together.
        if (!stance.onSlope) levelPoints.insert(Stance{stance.point, East}.key());
    }
    return entry->second;
}

size_t Exploration::indexOf(const Stance& stance) const {
    const auto entry = indexes.find(stance.key());
    return entry == indexes.end() ? NotFound : entry->second;
}

bool Exploration::reachesScreen(int32_t number) const {
    return std::ranges::any_of(
        found, [&](const Stance& stance) { return ScreenGrid::numberAt(screenOf(stance.point)) == number; });
}

std::vector<Stance> Exploration::onePerPoint() const {
    std::map<std::tuple<int32_t, int32_t, int32_t>, Stance> byPoint;
    for (const Stance& stance : found) {
        // Keeps the first stance found at a point. Height counts only through the floor, and the
        // map sorts by screen, then y, then x.
        byPoint.try_emplace({ScreenGrid::indexOf(screenOf(stance.point)), stance.point.y, stance.point.x},
                            stance);
    }
    std::vector<Stance> chosen;
    for (const auto& [point, stance] : byPoint) chosen.push_back(stance);
    return chosen;
}

// Follows the moves backwards from index 0; whatever is not met is trapped. At least one start is
// needed, and only the first counts as the way home. A stance that goesOn refused has no moves, so
// it is listed here unless it is the first.
std::vector<Stance> Exploration::deadEnds() const {
    std::vector<bool> leadsBack(found.size());
    for (std::vector<size_t> open{0}; !open.empty();) {
        const size_t index = open.back();
        open.pop_back();
        if (leadsBack[index]) continue;
        leadsBack[index] = true;
        open.insert(open.end(), predecessors[index].begin(), predecessors[index].end());
    }
    std::vector<Stance> trapped;
    for (size_t index = 0; index < found.size(); ++index) {
        if (!leadsBack[index]) trapped.push_back(found[index]);
    }
    return trapped;
}
