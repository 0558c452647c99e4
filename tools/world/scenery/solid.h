#pragma once

#include <limits>

#include "game/engine/projection.h"
#include "world/model/model.h"

/// The scenery is worked out in a camera's coordinates: x is u, y is v, and z counts from the storey's base.
/// So "south" is the lower left of the picture and "east" the lower right.
namespace world {

constexpr double Far = std::numeric_limits<double>::infinity();
constexpr int PixelsPerCell = 8;
constexpr int PixelsPerHeight = 4;
/// All the points along this direction land on one pixel.
constexpr Vec ToCamera{0.5, 0.5, 1};

inline double pixelX(Vec point) {
    return Projection::pixelX<double>({point.x, point.y});
}

inline double pixelY(Vec point) {
    return Projection::pixelY<double>({point.x, point.y}, point.z);
}

/// The point at height 0 that lands on the middle of a pixel.
inline Vec underPixel(int x, int y) {
    const double across = (x + 0.5 - pixelX({})) / PixelsPerCell;
    const double down = (y + 0.5 - pixelY({})) / PixelsPerHeight;
    return {(down + across) / 2, (down - across) / 2, 0};
}

struct Hit {
    /// In lengths of the ray's direction.
    double distance = 0;
    /// Of length 1, in true proportions.
    Vec normal;
    /// The shape whose surface it is: the solid's own, or one that was carved out of it.
    const Shape* surface = nullptr;
};

enum class Kind { Ground, Wall, Thing };

/// A shape on the stage.
struct Solid {
    Shape shape;
    Kind kind = Kind::Thing;
    /// What it is a part of. All the ground is one owner, null.
    const Placed* owner = nullptr;
    /// What the sides of a ground are made of.
    const Material* side = nullptr;
    /// Everything above this height is cut away.
    double ceiling = Far;
    std::vector<Shape> hollows = {};
    /// A part of a thing that is kept in sight in another room.
    bool dim = false;

    /// The last surface through which the line `from + distance * direction` leaves the solid.
    std::optional<Hit> lastHit(Vec from, Vec direction) const;
    /// Whether the solid is in the way of one who looks from `from` in `direction`.
    bool obstructs(Vec from, Vec direction) const;
};

bool contains(const Shape& shape, Vec point);

}  // namespace world
