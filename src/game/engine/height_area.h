#pragma once

#include <cstdint>

#include "game/engine/map_format.h"
#include "game/world/place.h"
#include "rt/array.h"

/// The ground of one screen and of a margin round it: a byte for each cell, with its height above the floor's
/// base and who stands on it. A character covers the 2x2 cells that end at his position; on a slope, only
/// one.
///
/// The operations work on `Game::current`.
struct HeightArea {
    static constexpr int32_t AreaSize = MapFormat::AreaSize;
    static constexpr int32_t AreaMargin = MapFormat::AreaMargin;
    static constexpr int32_t AreaCells = MapFormat::AreaCells;

    static constexpr int32_t HeightBits = MapFormat::HeightBits;
    static constexpr int32_t WallHeight = MapFormat::WallHeight;
    static constexpr int32_t Vacant = 0;
    static constexpr int32_t TakenByCharacter = 0x10;
    static constexpr int32_t TakenByNovice = 0x20;
    static constexpr int32_t OccupancyBits = TakenByCharacter | TakenByNovice;

    /// The friar's surroundings.
    static inline Bytes mainHeights;
    /// The surroundings of whichever other character is being updated.
    static inline Bytes secondHeights;
    /// The one of those two that is in use.
    static inline Bytes* heights = nullptr;

    /// The world position of cell (0, 0).
    static inline int32_t areaOriginX = 0;
    static inline int32_t areaOriginY = 0;
    static inline int32_t areaFloorBase = 0;
    /// The result of the last `toLocal`.
    static inline int32_t localX = 0;
    static inline int32_t localY = 0;

    static constexpr int32_t floorBase(int32_t height) { return MapFormat::floorBaseOf(height); }
    static constexpr int32_t floorIndex(int32_t base) { return MapFormat::floorIndexOf(base); }
    static constexpr int32_t floorOf(int32_t height) { return floorIndex(floorBase(height)); }

    /// A cell of the buffer in use. A column beyond either end runs on into the next row.
    static signed char& cellAt(int32_t x, int32_t y) { return (*heights)[y * AreaSize + x]; }

    /// Sets `localX` and `localY`; true when the point is at least two cells inside the area.
    static bool toLocal(int32_t x, int32_t y);
    /// `toLocal` for the current entity, which must also be on the area's floor.
    static bool currentInArea();

    static void setAreaOrigin();
    /// Goes back to the main buffer, and to the origin of the followed character.
    static void selectMainArea();
    static void loadScreenHeights();
    /// Loads the current character's screen into the second buffer, with those around him if he may be seen.
    static void loadCharacterArea();

    /// Marks every other character and every door.
    static void markObstacles();
    /// Writes an occupancy value into the cells that the current character covers at (`localX`, `localY`).
    static void markOccupancy(int32_t value);
    static void markIfInArea(int32_t value);
};
