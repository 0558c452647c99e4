#pragma once

#include <cstdint>

/// Where someone faces. East is +x and south is +y; each value is a quarter turn to the left of the last.
enum Orientation : int32_t { East = 0, North = 1, West = 2, South = 3 };

constexpr int32_t QuarterLeft = 1;
constexpr int32_t QuarterRight = -1;
constexpr int32_t HalfTurn = 2;

constexpr Orientation turned(Orientation orientation, int32_t quarters) {
    return static_cast<Orientation>((orientation + quarters) & 3);
}

/// The quarter turns to the left, 0..3, that lead from `from` to `to`.
constexpr int32_t quartersBetween(Orientation from, Orientation to) {
    return (to - from) & 3;
}

/// A point of the monastery, in world units.
struct Position {
    int32_t x;
    int32_t y;
    int32_t height;

    constexpr bool operator==(const Position&) const = default;
};

/// A point to stand on, and the way to face there.
struct Place {
    Orientation orientation;
    int32_t x;
    int32_t y;
    int32_t height;

    constexpr bool operator==(const Place&) const = default;
};

/// The heights from which the three floors are measured.
constexpr int32_t GroundFloorBase = 0;
constexpr int32_t MiddleFloorBase = 11;
constexpr int32_t TopFloorBase = 22;

/// The first x or y of the screen that holds a coordinate.
constexpr int32_t screenOrigin(int32_t coordinate) {
    return coordinate & 0xF0;
}

/// The column or row of the grid of screens that holds a coordinate.
constexpr int32_t gridLine(int32_t coordinate) {
    return coordinate >> 4;
}

constexpr bool onSameScreen(const Position& a, const Position& b) {
    return screenOrigin(a.x) == screenOrigin(b.x) && screenOrigin(a.y) == screenOrigin(b.y);
}

/// The keep, with the scriptorium and the library above its kitchen, lies west of this x.
constexpr int32_t KeepEastWall = 96;
/// From this height up one is in the library, or on the last steps to it.
constexpr int32_t LibraryHeight = TopFloorBase;

/// Whether a point is inside the keep, on any floor. The porch before its gate is not.
constexpr bool isInKeep(const Position& point) {
    constexpr int32_t KeepSouthWall = 112;
    constexpr Position Porch{48, 96, 0};
    return point.x < KeepEastWall && point.y < KeepSouthWall && !onSameScreen(point, Porch);
}
