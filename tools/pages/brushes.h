#pragma once

#include <cstdint>
#include <span>

#include "common/picture.h"

namespace tools::pages {

struct Point {
    int x = 0, y = 0;
};

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

/// The point at `t`, from 0 to 1, of the Catmull-Rom spline between b and c.
Point spline(Point a, Point b, Point c, Point d, double t);

/// Repeats `pattern` over the box.
void tile(Picture& picture, const Picture& pattern, Box box);
/// Stretches `moulding` round the box: its corners stay, and its middle row and column are repeated.
void frame(Picture& picture, const Picture& moulding, Box box);
void polygon(Picture& picture, std::span<const Point> corners, Colour colour);
/// A smooth line, one pixel thick, through the points.
void curve(Picture& picture, std::span<const Point> points, Colour colour);

/// Fills the box's oval with rings from the centre outwards, chequered where they meet.
void glow(Picture& picture, Box box, std::span<const Colour> rings);
/// Long banks of cloud, from the thinnest colour to the thickest, whose right edge meets their left.
void mist(Picture& picture, uint32_t seed, std::span<const Colour> layers);
/// A sheet as large as the picture, frayed and darkened by handling. `shades` run from its rim inwards.
void vellum(Picture& picture, uint32_t seed, std::span<const Colour> shades);

}  // namespace tools::pages
