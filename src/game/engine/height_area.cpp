#include "game/engine/height_area.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "game/engine/game.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"

namespace {

/// A walker needs two cells round him to be probed.
constexpr int32_t FirstInside = 2;
constexpr int32_t LastInside = HeightArea::AreaSize - 1 - FirstInside;

void centreAreaOn(const Entity& entity) {
    HeightArea::areaOriginX = screenOrigin(entity.x) - HeightArea::AreaMargin;
    HeightArea::areaOriginY = screenOrigin(entity.y) - HeightArea::AreaMargin;
    HeightArea::areaFloorBase = HeightArea::floorBase(entity.height);
}

/// 0 when the character is on the screen that holds (x, y), 1 when on one of the eight round it.
std::optional<int32_t> screensAway(const Entity& character, int32_t x, int32_t y, int32_t base) {
    const int32_t columns = std::abs(character.x / ScreenGrid::ScreenSize - x / ScreenGrid::ScreenSize);
    const int32_t rows = std::abs(character.y / ScreenGrid::ScreenSize - y / ScreenGrid::ScreenSize);
    if (columns > 1 || rows > 1 || HeightArea::floorBase(character.height) != base) return std::nullopt;
    return std::max(columns, rows);
}

void markOtherCharacters(bool withFriar) {
    const Entity* self = Game::current;
    const KeepCurrent keep;
    for (Entity& other : Game::characters) {
        if (&other == self || (other.who() == Who::Friar && !withFriar)) continue;
        Game::current = &other;
        HeightArea::markIfInArea(HeightArea::TakenByCharacter);
    }
}

/// Marks the current door's cells as a wall, but for those of its leaf under the walker's feet: out of view a
/// door opens whoever is behind it, and its leaf would pin him there for good.
void markLeafAround(const Entity& walker) {
    const Entity& door = *Game::current;
    struct Kept {
        signed char& cell;
        signed char value;
    };
    std::vector<Kept> underFeet;
    if (door.open && HeightArea::currentInArea()) {
        const Offset step = Doors::shapes[door.doorKind]->row(door.orientation).alongLeaf;
        for (int32_t index = 0; index < Doors::leafLengths[door.doorKind]; ++index) {
            const int32_t x = door.x + index * step.dx;
            const int32_t y = door.y + index * step.dy;
            const int32_t toWest = walker.x - x;
            const int32_t toNorth = walker.y - y;
            if ((toWest == 0 || toWest == 1) && (toNorth == 0 || toNorth == 1)) {
                signed char& cell =
                    HeightArea::cellAt(x - HeightArea::areaOriginX, y - HeightArea::areaOriginY);
                underFeet.push_back({cell, cell});
            }
        }
    }
    Doors::markDoorBlocking(HeightArea::WallHeight);
    for (const Kept& kept : underFeet) kept.cell = kept.value;
}

void markDoors(bool onlyOpenOnes) {
    const Entity& self = *Game::current;
    const KeepCurrent keep;
    for (Entity& door : Doors::doors) {
        if (!door.open && onlyOpenOnes) continue;
        Game::current = &door;
        markLeafAround(self);
    }
}

}  // namespace

bool HeightArea::toLocal(int32_t x, int32_t y) {
    localX = x - areaOriginX;
    if (localX < FirstInside) localX = 0;
    if (localX < FirstInside || localX > LastInside) return false;
    localY = y - areaOriginY;
    if (localY < FirstInside) localX = 0;
    return localY >= FirstInside && localY <= LastInside;
}

bool HeightArea::currentInArea() {
    const Entity& entity = *Game::current;
    return floorBase(entity.height) == areaFloorBase && toLocal(entity.x, entity.y);
}

void HeightArea::setAreaOrigin() {
    centreAreaOn(*Game::current);
}

void HeightArea::selectMainArea() {
    heights = &mainHeights;
    centreAreaOn(*Game::followed);
}

void HeightArea::loadScreenHeights() {
    const Entity& character = *Game::current;
    const Bytes& data = *Game::game->heightsData;
    heights->fill(0);
    setAreaOrigin();
    const int32_t screen = MapGrid::screenAt(character.x / ScreenGrid::ScreenSize,
                                             character.y / ScreenGrid::ScreenSize, floorIndex(areaFloorBase));
    checkIndex(screen, data.length / AreaCells);
    std::copy_n(&data[screen * AreaCells], AreaCells, heights->begin());
}

void HeightArea::loadCharacterArea() {
    const Entity& character = *Game::current;
    heights = &secondHeights;
    loadScreenHeights();

    // Far from the friar and from the view, characters walk through each other.
    std::optional<int32_t> away = screensAway(character, friar().x, friar().y, floorBase(friar().height));
    if (!away) away = screensAway(character, Game::viewOriginX, Game::viewOriginY, Game::viewFloorBase);
    if (!away) return;

    markOtherCharacters(/*withFriar=*/*away == 0);
    // A shut door opens for whoever may pass; it is the open leaf that he must walk round.
    markDoors(/*onlyOpenOnes=*/true);
    markIfInArea(Vacant);
}

void HeightArea::markObstacles() {
    markOtherCharacters(/*withFriar=*/true);
    markDoors(/*onlyOpenOnes=*/false);
}

void HeightArea::markOccupancy(int32_t value) {
    const int32_t reach = Game::current->onSlope ? 0 : 1;
    for (int32_t y = localY - reach; y <= localY; ++y) {
        for (int32_t x = localX - reach; x <= localX; ++x) {
            signed char& cell = cellAt(x, y);
            cell = static_cast<signed char>(value | (cell & HeightBits));
        }
    }
}

void HeightArea::markIfInArea(int32_t value) {
    if (currentInArea()) markOccupancy(value);
}
