#pragma once

#include <array>
#include <cstdint>

#include "game/world/place.h"
#include "game/world/table.h"

/// A rectangle of pixels.
struct Rect {
    int32_t x, y, width, height;
};

/// A small step in x and y.
struct Offset {
    int8_t dx, dy;
};

/// One picture of a walk: a row of `Tables::frameRects` and the size of the sprite that shows it.
struct Frame {
    int8_t number;
    int8_t width;  ///< In units of 4 pixels.
    int8_t height;
};
/// Eight frames seen from the front, then eight from behind.
using FrameTable = Table<Frame, signed char>;

/// The friar is in sight when his x lies in `width` units that begin `toWest` before the watcher's; likewise
/// y.
struct SightRect {
    int8_t toWest, width, toNorth, depth;
};

/// Where the 4x4 cells lie that are probed before a step, relative to the walker. Row 0 is furthest ahead.
struct ProbeLayout {
    Offset nextCell, nextRow, firstOnLevel, firstOnSlope;
};

/// The engine's constant tables. Unless said otherwise a table has a row for each orientation.
struct J_c : JObj {
    static constexpr int32_t PoseCount = 7;
    static constexpr int32_t LampLightFrame = 18;

    /// Rectangles of the sprite sheet, by frame number.
    static inline Table<Rect> frameRects;
    static inline FrameTable friarFrames;
    static inline FrameTable noviceFrames;
    static inline FrameTable defaultFrameTable;
    static inline FrameTable henFrames;
    /// Eight orders in which to try the four orientations.
    static inline Table<std::array<int8_t, 4>, signed char> directionLists;
    static inline Table<Offset, signed char> approachOffsets;
    /// The only table that changes: the abbot looks further ahead on his night search.
    static inline Table<SightRect, signed char> sightRects;
    /// The middle of each edge of the loaded area.
    static inline Table<Offset, signed char> edgeTargets;
    /// A row for each camera and each orientation relative to it; dx in units of 4 pixels, dy in pixels.
    static inline Table<std::array<Offset, PoseCount>, signed char> spriteOffsets;
    /// Where each floor begins in the exits map.
    static inline JArr<int16_t> floorRowOffsets;
    static inline Table<ProbeLayout, signed char> probeTable;
    static inline Table<Offset, signed char> stepVectors;

    static void classInit();
    static void resetSightRects();
};
using Tables = J_c;
