#pragma once

#include <cstdint>
#include <optional>

/// Which screen lies where in the monastery, before the story has changed anything.
/// The game and the tool that bakes the map both read it.
namespace ScreenGrid {

constexpr int32_t Floors = 3;
constexpr int32_t Rows = 14;
constexpr int32_t Columns = 16;
constexpr int32_t CellCount = Floors * Rows * Columns;

/// World units along each side of a screen.
constexpr int32_t ScreenSize = 16;
/// Screen numbers are below this; the map files hold this many blocks for each variant.
constexpr int32_t ScreensPerVariant = 150;
constexpr int32_t Variants = 3;

/// A place in the grid. Columns grow eastwards (x), rows southwards (y).
struct Cell {
    int32_t column;
    int32_t row;
    int32_t floor;

    constexpr bool operator==(const Cell&) const = default;
};

/// Screen numbers by floor, row and column. 0 is an empty cell, except at `ScreenZeroCell`.
// clang-format off
constexpr uint8_t Numbers[Floors][Rows][Columns] = {
    { // The ground floor and the grounds.
        {},
        {0,   0,   0,   0,   0,   0,   0,   0,  39,   0,  62,  79, 126},
        {0,  10,   9,   0,   7,   8,  42,  40,  38,  41,  55,  56,  57},
        {0,   0,   2,   1,   0,  13,  14,  36,  35,  37,  43,  44,  45},
        {0,   0,   3,   0,  31, 132, 131, 116,  34, 117,  46,  47,  48},
        {0,   0,   4,  29,  30, 130,  61,  98,  33,  99,  49,  50,  51},
        {0,  12,  11,  28,   5,   6,  60,  96,  32,  97,  52,  53,  54},
        {0,   0,   0,  15,  16,  17,  18,  94,  27,  95,  26,  58,  59},
        {0,   0,   0,   0,   0, 129,  19,  20,  21,  24,  25, 124, 125},
        {0,   0,   0,   0, 123, 120,  90,  91,  22,  92,  93, 137},
        {0,   0,   0,   0, 122, 119,  85,  86,  87,  88,  89, 138},
        {0,   0,   0,   0, 121, 118,  80,  81,  82,  83,  84, 139},
        {0,   0,   0,   0,   0,   0,   0,   0,  23},
    },
    { // The scriptorium.
        {},
        {},
        {0,  69,  68,   0,  72,  73, 127},
        {0,   0,  67,  71,  74},
        {0,   0,  66,   0,  75},
        {0,   0,  65,  64,  76},
        {0,  63,  70,   0,  77,  78},
    },
    { // The library.
        {},
        {},
        {0, 103, 102,   0, 101, 100, 128},
        {0, 133, 106, 105, 104, 134},
        {0,   0, 108,   0, 107},
        {0, 135, 111, 110, 109, 136},
        {0, 115, 114,   0, 113, 112,   0, 140},
    },
};
// clang-format on

/// The one cell whose 0 is a real screen: the north bay of the kitchen.
constexpr Cell ScreenZeroCell{4, 3, 0};

/// Two rooms have more looks than one screen has variants, and borrow the blocks of a stand-in.
/// The stand-ins' own cells are never entered.
constexpr Cell WorkshopCell{5, 11, 0};
constexpr int32_t WorkshopStandIn = 121;
constexpr Cell MirrorCell{2, 6, 2};
constexpr int32_t MirrorStandIn = 140;

constexpr bool contains(Cell cell) {
    return cell.column >= 0 && cell.column < Columns && cell.row >= 0 && cell.row < Rows && cell.floor >= 0 &&
           cell.floor < Floors;
}

/// The position of a cell in a flat array of the whole grid.
constexpr int32_t indexOf(Cell cell) {
    return (cell.floor * Rows + cell.row) * Columns + cell.column;
}

constexpr Cell cellAtIndex(int32_t index) {
    return {index % Columns, index / Columns % Rows, index / (Columns * Rows)};
}

/// The number in a cell; 0 outside the grid.
constexpr int32_t numberAt(Cell cell) {
    return contains(cell) ? Numbers[cell.floor][cell.row][cell.column] : 0;
}

/// Whether a cell is a part of the monastery in which someone can stand.
constexpr bool isRoom(Cell cell) {
    const int32_t number = numberAt(cell);
    return number == 0 ? cell == ScreenZeroCell : number != WorkshopStandIn && number != MirrorStandIn;
}

/// The cell in which a screen is shown, if any screen has that number.
constexpr std::optional<Cell> cellShowing(int32_t screen) {
    if (screen == WorkshopStandIn) return WorkshopCell;
    if (screen == MirrorStandIn) return MirrorCell;
    for (int32_t index = 0; index < CellCount; ++index) {
        const Cell cell = cellAtIndex(index);
        if (isRoom(cell) && numberAt(cell) == screen) return cell;
    }
    return std::nullopt;
}

/// The direction, 0..3, from which a cell's screen is seen. Neighbours never share one.
constexpr int32_t cameraOf(Cell cell) {
    return 2 * (cell.column & 1) + ((cell.row ^ cell.column) & 1);
}

}  // namespace ScreenGrid
