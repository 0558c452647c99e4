#include "world/scenery/solid.h"

namespace world {
namespace {

/// A cell is this many units of height long.
constexpr double HeightsPerCell = 2.45;
constexpr double Hair = 1e-4;

/// The stretch of a line that lies within a convex shape, with the outward normals at its ends.
struct Stretch {
    double in = -Far, out = Far;
    Vec inNormal, outNormal;

    bool empty() const { return in >= out; }

    void enter(double at, Vec normal) {
        if (at <= in) return;
        in = at;
        inNormal = normal;
    }

    void leave(double at, Vec normal) {
        if (at >= out) return;
        out = at;
        outNormal = normal;
    }
};

Vec times(Vec a, Vec b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

/// A line, and the part of it that is left as one surface after another is applied.
struct Line {
    Vec from, direction;
    Stretch stretch = {};

    /// Keeps normal . p <= limit.
    void below(Vec normal, double limit) {
        const double speed = normal.dot(direction), room = limit - normal.dot(from);
        if (speed > 0) {
            stretch.leave(room / speed, normal);
        } else if (speed < 0) {
            stretch.enter(room / speed, normal);
        } else if (room < 0) {
            stretch.out = -Far;
        }
    }

    /// Keeps the inside of the quadric: sum of weights * p^2 + linear . p + constant <= 0.
    void within(Vec weights, Vec linear, double constant) {
        const double a = times(weights, direction).dot(direction);
        const double b = 2 * times(weights, direction).dot(from) + linear.dot(direction);
        const double c = times(weights, from).dot(from) + linear.dot(from) + constant;
        const auto normalAt = [&](double at) { return times(weights, from + direction * at) * 2 + linear; };
        const double square = b * b - 4 * a * c;
        if (square < 0 || std::abs(a) < 1e-12) {
            if (c > 0) stretch.out = -Far;
            return;
        }
        const double first = (-b - std::sqrt(square)) / (2 * a), second = (-b + std::sqrt(square)) / (2 * a);
        // A line steeper than a cone's side is inside it at one end, and inside its mirror image at the
        // other.
        if (a > 0 || direction.z < 0) stretch.enter(first, normalAt(first));
        if (a > 0 || direction.z > 0) stretch.leave(second, normalAt(second));
    }
};

/// An arch is a box up to its spring, and above that half an ellipse.
void keepArch(Line& line, double rise) {
    const double spring = 1 - rise, weight = 1 / (rise * rise);
    Line legs = line;
    legs.below({0, 0, 1}, spring);
    line.within({1, 0, weight}, {0, 0, -2 * spring * weight}, spring * spring * weight - 1);
    if (legs.stretch.empty()) return;
    if (line.stretch.empty()) line.stretch = legs.stretch;
    if (legs.stretch.in < line.stretch.in) {
        line.stretch.in = legs.stretch.in;
        line.stretch.inNormal = legs.stretch.inNormal;
    }
    if (legs.stretch.out > line.stretch.out) {
        line.stretch.out = legs.stretch.out;
        line.stretch.outNormal = legs.stretch.outNormal;
    }
}

/// Applies a shape's surfaces, in coordinates in which it fills -1..1 and faces along y.
void keepForm(Line& line, const Shape& shape) {
    const Vec size = shape.box.size();
    switch (shape.form) {
    case Form::Cylinder:
    case Form::Cone: {
        const double widest = std::max(1.0, shape.taper);
        const double middle = (1 + shape.taper) / 2 / widest, slope = (shape.taper - 1) / 2 / widest;
        return line.within({1, 1, -slope * slope}, {0, 0, -2 * middle * slope}, -middle * middle);
    }
    case Form::Ball: return line.within({1, 1, 1}, {}, -1);
    case Form::Log: return line.within({1, 0, 1}, {}, -1);
    case Form::Wedge:
        return line.below({0, shape.facing == South || shape.facing == East ? 1.0 : -1.0, 1}, 0);
    case Form::Prism: {
        const Vec slant = slantOf(shape.facing);
        return line.below(alongX(shape.facing) ? Vec{slant.y, slant.x, 0} : slant, 0);
    }
    case Form::Roof: line.below({0, 2, 1}, 1); return line.below({0, -2, 1}, 1);
    case Form::Arch: {
        const double rise = shape.rise > 0 ? shape.rise : alongX(shape.facing) ? size.y : size.x;
        return keepArch(line, 2 * std::min(rise, size.z) / size.z);
    }
    default: return;
    }
}

Stretch stretchIn(const Shape& shape, Vec from, Vec direction) {
    const Vec size = shape.box.size();
    const Vec scale{2 / size.x, 2 / size.y, 2 / size.z};
    const auto swapped = [&](Vec v) { return alongX(shape.facing) ? Vec{v.y, v.x, v.z} : v; };
    Line line{swapped(times(from - shape.box.middle(), scale)), swapped(times(direction, scale))};
    for (const Vec axis : {Vec{0, 0, 1}, Vec{1, 0, 0}, Vec{0, 1, 0}}) {
        line.below(axis, 1);
        line.below(axis * -1, 1);
    }
    if (line.stretch.empty()) return line.stretch;
    keepForm(line, shape);
    line.stretch.inNormal = times(swapped(line.stretch.inNormal), scale);
    line.stretch.outNormal = times(swapped(line.stretch.outNormal), scale);
    return line.stretch;
}

Vec unitNormal(Vec normal) {
    normal.z *= HeightsPerCell;
    return normal * (1 / std::sqrt(normal.dot(normal) + 1e-18));
}

}  // namespace

std::optional<Hit> Solid::lastHit(Vec from, Vec direction) const {
    Stretch stretch = stretchIn(shape, from, direction);
    stretch.leave((ceiling - from.z) / direction.z, {0, 0, 1});
    const Shape* surface = &shape;
    for (bool moved = true; moved && !stretch.empty();) {
        moved = false;
        for (const Shape& hollow : hollows) {
            const Stretch gap = stretchIn(hollow, from, direction);
            if (gap.empty() || gap.in >= stretch.out || gap.out < stretch.out - Hair) continue;
            stretch.leave(gap.in, gap.inNormal * -1);
            surface = &hollow;
            moved = true;
        }
    }
    if (stretch.out - stretch.in < Hair) return std::nullopt;
    return Hit{stretch.out, unitNormal(stretch.outNormal), surface};
}

bool Solid::obstructs(Vec from, Vec direction) const {
    const std::optional<Hit> hit = lastHit(from, direction);
    return hit && hit->distance > 0;
}

bool contains(const Shape& shape, Vec point) {
    const Stretch stretch = stretchIn(shape, point, {0, 0, 1});
    return stretch.in <= 0 && stretch.out >= 0;
}

}  // namespace world
