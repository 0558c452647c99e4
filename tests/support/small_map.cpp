/*
 * Fills a height table and an exits table in memory and copies them over the running game's own.
 * The constructor lays each floor flat and opens the rooms; later edits change only the two
 * vectors, so the game sees them at the next install. After construction exits only gain bits, so
 * a closed side stays closed.
 */
#include "support/small_map.h"

#include <algorithm>

#include "game/engine/game.h"

namespace {

using ScreenGrid::Cell;

constexpr int32_t Side = 256;
constexpr int32_t Bases[] = {GroundFloorBase, MiddleFloorBase, TopFloorBase};
constexpr int32_t FloorHeights[] = {0, 15, 24};

// Floors follow one another, each stored row by row: floor 1, x 3, y 2 gives (256 + 2) * 256 + 3 =
// 66051.
size_t cellIndex(int32_t floor, int32_t x, int32_t y) {
    return static_cast<size_t>((floor * Side + y) * Side + x);
}

size_t exitsIndex(Cell cell) {
    return static_cast<size_t>(
        MapFormat::exitsIndex(Game::floorRowOffsets[cell.floor], cell.column, cell.row));
}

std::vector<Cell> rooms() {
    std::vector<Cell> cells;
    for (int32_t index = 0; index < ScreenGrid::CellCount; ++index) {
        if (const Cell cell = ScreenGrid::cellAtIndex(index); ScreenGrid::isRoom(cell)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

SmallMap::SmallMap()
    : heights(ScreenGrid::Floors * Side * Side), exits(MapFormat::ExitsBytes, MapFormat::AllSidesClosed) {
    for (int32_t floor = 0; floor < ScreenGrid::Floors; ++floor) {
        ground(floor, 0, 0, Side - 1, Side - 1, FloorHeights[floor]);
    }
    // Entries that belong to no room keep all their sides closed.
    for (const Cell cell : rooms()) exits[exitsIndex(cell)] = 0;
}

void SmallMap::ground(int32_t floor, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height) {
    // Stored heights count from the floor's base: 15 over a base of 11 is kept as 4. A height
    // below the base cannot be stored and turns into a wall.
    const int32_t relative = height - Bases[floor];
    const int32_t stored = relative < 0 ? Game::WallHeight : std::min(relative, Game::WallHeight);
    for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) heights[cellIndex(floor, x, y)] = static_cast<int8_t>(stored);
    }
}

void SmallMap::wall(int32_t floor, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ground(floor, x0, y0, x1, y1, Bases[floor] + Game::WallHeight);
}

void SmallMap::closeSide(Cell cell, Orientation side) {
    const Offset step = Game::stepVectors.row(side);
    addExitBits(cell, MapFormat::closedSide(side));
    // The neighbour's facing side is closed too, so that the border is shut from both directions.
    addExitBits({cell.column + step.dx, cell.row + step.dy, cell.floor},
                MapFormat::closedSide(turned(side, HalfTurn)));
}

void SmallMap::addExitBits(Cell cell, int32_t bits) {
    exits[exitsIndex(cell)] = static_cast<int8_t>(exits[exitsIndex(cell)] | bits);
}

void SmallMap::install() const {
    std::ranges::copy(exits, Game::exitsMap->begin());
    for (const Cell cell : rooms()) {
        // An area begins AreaMargin cells before its screen, so cells near a border are copied
        // into the neighbouring blocks as well.
        const int32_t left = cell.column * ScreenGrid::ScreenSize - Game::AreaMargin;
        const int32_t top = cell.row * ScreenGrid::ScreenSize - Game::AreaMargin;
        // Each variant gets the same ground, so the map does not depend on which one is in force.
        for (int32_t variant = 0; variant < ScreenGrid::Variants; ++variant) {
            const int32_t block = variant * ScreenGrid::ScreensPerVariant + ScreenGrid::numberAt(cell);
            for (int32_t row = 0; row < Game::AreaSize; ++row) {
                std::copy_n(&heights[cellIndex(cell.floor, left, top + row)], Game::AreaSize,
                            &(*Game::game->heightsData)[block * Game::AreaCells + row * Game::AreaSize]);
            }
        }
    }
    Game::invalidateView();
}
