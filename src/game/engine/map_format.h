#pragma once

#include <array>
#include <cstdint>

#include "game/world/place.h"
#include "game/world/screen_grid.h"

/// The three map files and the sheet of tiles, as the game reads them and as the tools that bake the map
/// write them. Each map file holds a block, or a byte, for every screen index (variant *
/// `ScreenGrid::ScreensPerVariant` + screen number) or every screen of the grid.
namespace MapFormat {

// mapa/alturas.bin, the heights. A block for each screen index, one after the other. A block is the ground of
// one screen and of a margin round it, row by row: the byte of local cell (x, y) is at y * AreaSize + x, and
// local cell (0, 0) lies AreaMargin units west and north of the screen's first corner. In the game the block
// is copied into a height buffer of the same layout, whose upper bits then say who stands where.

constexpr int32_t AreaMargin = 4;
constexpr int32_t AreaSize = ScreenGrid::ScreenSize + 2 * AreaMargin;
constexpr int32_t AreaCells = AreaSize * AreaSize;

constexpr int32_t heightsBlockStart(int32_t screenIndex) {
    return screenIndex * AreaCells;
}

/// A byte of the file is a height code, 0..15 above the base of the screen's floor. In the height buffer it
/// is bits 0..3, under the marks of those who stand there.
constexpr int32_t HeightBits = 0x0F;
/// The code of a cell that nobody stands on: a wall, a closed door, no ground at all. It is a code, not a
/// height: a wall is as tall as it is drawn, and the search needs to know only that nobody climbs it.
constexpr int32_t WallHeight = 15;
/// The cells on which a flight hands the walker to the floor above and to the floor below. A route to another
/// floor goes to the nearest of them.
constexpr int32_t TopOfFlight = 13;
constexpr int32_t FootOfFlight = 1;
/// No route ends on a cell higher than this, though a flight may rise one more step before its wall.
constexpr int32_t HighestStandingCell = 13;

constexpr bool oneApart(int32_t a, int32_t b) {
    return a - b == 1 || b - a == 1;
}

/// The base of the floor to which an absolute height belongs. `FootOfFlight` above a base still belongs to
/// the floor below, so that a walker coming down a flight passes to that floor on its foot.
constexpr int32_t floorBaseOf(int32_t height) {
    if (height <= MiddleFloorBase + FootOfFlight) return GroundFloorBase;
    return height <= TopFloorBase + FootOfFlight ? MiddleFloorBase : TopFloorBase;
}
constexpr int32_t floorIndexOf(int32_t base) {
    if (base == MiddleFloorBase) return 1;
    return base == TopFloorBase ? 2 : 0;
}

/// How the four cells under a point carry someone who stands there.
enum class Stance { None, Level, SlopeAlongX, SlopeAlongY };

/// A character's point is the corner of the largest x and y of the 2x2 cells that he covers. They carry him
/// when they are level, or slope by one unit along one axis only: `west`, `north` and `corner` are the
/// heights of the cells west, north and north-west of the point's own cell, `here`.
constexpr Stance stanceOn(int32_t here, int32_t west, int32_t north, int32_t corner) {
    if (west == here) {
        if (corner != north) return Stance::None;
        if (north == here) return Stance::Level;
        return oneApart(north, here) ? Stance::SlopeAlongY : Stance::None;
    }
    return north == here && corner == west && oneApart(west, here) ? Stance::SlopeAlongX : Stance::None;
}

// mapa/salidas.bin, the exits. A byte for each screen of the grid, none for its variants. The rows of a floor
// begin at its row offset; a row is ScreenGrid::Columns bytes and a screen's column is ORed in. The offset of
// the top floor has bit 3 set, so there columns c and c + 8 would share a byte; its screens lie in columns
// below 8.

constexpr int32_t ExitsBytes = 512;
constexpr std::array<int16_t, ScreenGrid::Floors> FloorRowOffsets = {0, 208, 216};

constexpr int32_t exitsIndex(int32_t floorRowOffset, int32_t column, int32_t row) {
    return (floorRowOffset + ScreenGrid::Columns * row) | column;
}

/// Bits 0..3: the screen cannot be left through its side of that orientation.
constexpr int32_t closedSide(int32_t side) {
    return 1 << side;
}
constexpr int32_t AllSidesClosed = 0x0F;
/// The screen has a flight to the floor above, or below: the cells of `TopOfFlight` or `FootOfFlight`.
constexpr int32_t StairsUp = 0x10;
constexpr int32_t StairsDown = 0x20;

// mapa/habitaciones.bin, the rooms' pictures. A block for each screen index: TileRows rows of TileColumns
// cells of the view, row by row, and for each cell LayersPerCell layers drawn in turn over the background
// tile.

constexpr int32_t TileWidth = 16;
constexpr int32_t TileHeight = 8;
constexpr int32_t TileColumns = 20;
constexpr int32_t TileRows = 22;
constexpr int32_t LayersPerCell = 3;

/// One layer of a cell, four bytes: its depth keys u and v, and its tile, low byte first; tile 0 is none. The
/// layer stands in front of a sprite when either key is beyond the sprite's own.
struct TileLayer {
    uint8_t keyU, keyV, tileLow, tileHigh;

    constexpr int32_t tile() const { return tileHigh << 8 | tileLow; }

    static constexpr TileLayer of(int32_t keyU, int32_t keyV, int32_t tile) {
        return {static_cast<uint8_t>(keyU), static_cast<uint8_t>(keyV), static_cast<uint8_t>(tile),
                static_cast<uint8_t>(tile >> 8)};
    }
};
constexpr int32_t LayerBytes = sizeof(TileLayer);
static_assert(LayerBytes == 4);

constexpr int32_t LayersPerScreen = TileColumns * TileRows * LayersPerCell;
constexpr int32_t RoomBlockBytes = LayersPerScreen * LayerBytes;

constexpr int32_t firstLayerOf(int32_t column, int32_t row) {
    return (row * TileColumns + column) * LayersPerCell;
}

// tiles.png, the sheet of the tiles that the layers number. It is 16 tiles wide and made of bands of 16 x 16
// tiles: the high byte of a tile's number chooses the band, bits 4..7 the column and bits 0..3 the row in it.

constexpr int32_t SheetColumns = 16;
constexpr int32_t TilesPerBand = 256;
constexpr int32_t BandHeight = TilesPerBand / SheetColumns * TileHeight;

constexpr int32_t tileSheetX(int32_t tile) {
    return (tile >> 4 & 0x0F) * TileWidth;
}
constexpr int32_t tileSheetY(int32_t tile) {
    return (tile >> 8) * BandHeight + (tile & 0x0F) * TileHeight;
}
static_assert(tileSheetX(0x0123) == 32 && tileSheetY(0x0123) == 152);
static_assert(tileSheetX(0x00FF) == 240 && tileSheetY(0x00FF) == 120);

}  // namespace MapFormat
