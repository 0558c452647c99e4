/*
 * Paints backgrounds and ornaments straight into a picture. Most brushes are a function from a
 * pixel to a colour: tile() and frame() look theirs up in a smaller picture and stamp the result,
 * while polygon(), glow(), mist() and vellum() let paintEach() ask for every pixel of the picture.
 * The soft ones work out a fractional level and leave the choice of colour to banded().
 */
#include "pages/brushes.h"

#include <cmath>
#include <optional>

#include "common/noise.h"

namespace tools::pages {
namespace {

/// Gives each pixel the colour that `shade` answers for it, if any.
template <typename Shader>
void paintEach(Picture& picture, Shader shade) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const std::optional<Colour> colour = shade(x, y)) picture.set(x, y, *colour);
        }
    }
}

/// The colour at `level` (a whole number for each colour), with a chequered seam between neighbours.
Colour banded(std::span<const Colour> colours, double level, int x, int y) {
    constexpr double Seam = 0.18;
    // At level 1.9 even pixels reach 2.08 and take colour 2, odd ones stay at 1.72 and take colour
    // 1. The seam can push a level past either end, hence the clamp, which needs at least one
    // colour.
    const int band = static_cast<int>(level + ((x + y) % 2 == 0 ? Seam : -Seam));
    return colours[std::clamp(band, 0, static_cast<int>(colours.size()) - 1)];
}

/// Which row or column of a moulding of `size` shows at `position` of a side that is `length` long.
int stretched(int position, int length, int size) {
    // Both ends keep their size and the middle line repeats. With size 8 and length 20, positions
    // 0 to 3 show 0 to 3, positions 4 to 16 all show 4, and 17 to 19 show 5 to 7.
    return position < size / 2 ? position : std::max(size / 2, size - (length - position));
}

int spline(int a, int b, int c, int d, double t) {
    // A Catmull-Rom spline: it runs from b at t = 0 to c at t = 1, while a and d only bend it.
    const double offset = t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
    return static_cast<int>(std::lround(b + offset));
}

}  // namespace

Point spline(Point a, Point b, Point c, Point d, double t) {
    return {spline(a.x, b.x, c.x, d.x, t), spline(a.y, b.y, c.y, d.y, t)};
}

void tile(Picture& picture, const Picture& pattern, Box box) {
    // Counted from the box's corner, so the pattern starts whole there and is cut off at the right
    // and bottom.
    const auto repeated = [&](int x, int y) { return pattern.at(x % pattern.width(), y % pattern.height()); };
    picture.stamp(rasterOf(box.width, box.height, repeated), box.left, box.top);
}

void frame(Picture& picture, const Picture& moulding, Box box) {
    const auto fitted = [&](int x, int y) {
        return moulding.at(stretched(x, box.width, moulding.width()),
                           stretched(y, box.height, moulding.height()));
    };
    picture.stamp(rasterOf(box.width, box.height, fitted), box.left, box.top);
}

void polygon(Picture& picture, std::span<const Point> corners, Colour colour) {
    paintEach(picture, [&](int x, int y) {
        bool inside = false;
        // Starting from the last corner closes the outline. There must be at least one corner.
        Point from = corners.back();
        for (const Point to : corners) {
            const bool crossesRow = (from.y > y) != (to.y > y);
            // Counts the edges to the right of the pixel's centre; an odd number means inside.
            // Level edges never cross a row, so the divisor is not zero. Corners (2,0), (6,0),
            // (6,4), (2,4) fill columns 2 to 5 and rows 0 to 3.
            if (crossesRow && x + 0.5 < std::lerp(from.x, to.x, (y + 0.5 - from.y) / (to.y - from.y))) {
                inside = !inside;
            }
            from = to;
        }
        return inside ? std::optional(colour) : std::nullopt;
    });
}

void curve(Picture& picture, std::span<const Point> points, Colour colour) {
    constexpr int StepsPerSpan = 256;
    const int last = static_cast<int>(points.size()) - 1;
    Point drawn = points.front(), pending = drawn;
    picture.set(drawn.x, drawn.y, colour);
    for (int i = 0; i < last; ++i) {
        const Point a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1];
        const Point d = points[std::min(i + 2, last)];
        for (int step = 0; step <= StepsPerSpan; ++step) {
            const double t = static_cast<double>(step) / StepsPerSpan;
            const Point next = spline(a, b, c, d, t);
            // A pixel is set only once the line cannot do without it, which leaves no doubled corners.
            if (std::abs(next.x - drawn.x) > 1 || std::abs(next.y - drawn.y) > 1) {
                // After (0,0) is set, a path through (1,0), (1,1) and (2,1) sets (1,1) on reaching
                // (2,1), and (1,0) is left out.
                drawn = pending;
                picture.set(drawn.x, drawn.y, colour);
            }
            pending = next;
        }
    }
    // The newest pixel is still waiting when the loop ends; without this the curve would stop
    // short of its last point.
    picture.set(pending.x, pending.y, colour);
}

void glow(Picture& picture, Box box, std::span<const Colour> rings) {
    paintEach(picture, [&](int x, int y) {
        // Pixel centres are mapped to between -1 and 1: a box 4 wide gives -0.75, -0.25, 0.25 and
        // 0.75. Radius 1 is thus the ellipse that touches the box's sides.
        const double across = (2.0 * (x - box.left) + 1) / box.width - 1;
        const double down = (2.0 * (y - box.top) + 1) / box.height - 1;
        const double radius = std::sqrt(across * across + down * down);
        const double level = radius * static_cast<double>(rings.size());
        return radius < 1 ? std::optional(banded(rings, level, x, y)) : std::nullopt;
    });
}

void mist(Picture& picture, uint32_t seed, std::span<const Colour> layers) {
    paintEach(picture, [&](int x, int y) {
        const auto banks = [&](int count, double thickness) {
            return swell(seed + count, 1.0 * x * count / picture.width(), y / thickness, count);
        };
        // The weights add up to 1. Densities from 0.15 to 0.85 are then spread over all the
        // layers: with 7 of them, 0.5 gives level 3.5.
        const double density = 0.6 * banks(3, 26) + 0.28 * banks(7, 11) + 0.12 * banks(16, 5);
        constexpr double Thinnest = 0.15, Thickest = 0.85;
        return banded(layers, (density - Thinnest) / (Thickest - Thinnest) * layers.size(), x, y);
    });
}

void vellum(Picture& picture, uint32_t seed, std::span<const Colour> shades) {
    paintEach(picture, [&](int x, int y) -> std::optional<Colour> {
        const auto patches = [&](int size) { return swell(seed + size, 1.0 * x / size, 1.0 * y / size); };
        const double fromSide = std::min(x, picture.width() - 1 - x);
        const double fromEnd = std::min(y, picture.height() - 1 - y);
        constexpr double CornerCut = 4, NickRarity = 0.84;
        const double nick = std::max(0.0, patches(3) - NickRarity) * 18;
        const double fraying = 2.2 * patches(23) + 0.9 * patches(6) + nick;
        // Pixels count inwards from 1 at an edge, less the fraying. The third term cuts the
        // corners: at (0,0) it gives -4 * 0.7 + 1 = -1.8, which is left unpainted even before
        // fraying.
        const double depth =
            std::min({fromSide, fromEnd, (fromSide + fromEnd - CornerCut) * 0.7}) + 1 - fraying;
        if (depth < 0) return std::nullopt;
        if (depth < 1) return shades.front();
        // Each shade reaches about twice as far in as the one before it.
        const double grime = 0.55 + 0.9 * patches(17) + 0.35 * patches(4);
        // Levels 1, 2 and 3 begin where depth * grime is 2.2, 6.6 and 15.4. The first shade is
        // used up by the rim, so at least two are needed.
        return banded(shades.subspan(1), std::log2(1 + depth * grime / 2.2), x, y);
    });
}

}  // namespace tools::pages
