#pragma once

/// The isometric projection, shared by the game and by the tool that bakes its scenery.
namespace Projection {

/// A screen's own block begins this many units into the local coordinates (u, v).
constexpr int Margin = 12;
/// The cameras turn about (Span / 2, Span / 2), the middle of the block.
constexpr int Span = 40;

template <typename Number>
struct Point {
    Number u;
    Number v;

    constexpr bool operator==(const Point&) const = default;
};

/// Local coordinates as camera 0..3 sees them: u runs to the lower right, v to the lower left.
template <typename Number>
constexpr Point<Number> rotate(Number u, Number v, int camera) {
    switch (camera & 3) {
    case 0: return {u, v};
    case 1: return {Span - v, u};
    case 2: return {Span - u, Span - v};
    default: return {v, Span - u};
    }
}

/// The column of the view on which a rotated point lands.
template <typename Number>
constexpr Number pixelX(Point<Number> point) {
    return 160 + 8 * (point.u - point.v);
}

/// The row of the view on which a rotated point lands, `z` units above the floor base.
template <typename Number>
constexpr Number pixelY(Point<Number> point, Number z) {
    return 4 * (point.u + point.v - z) - 52;
}

}  // namespace Projection
