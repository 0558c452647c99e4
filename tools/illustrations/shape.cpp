/*
 * Turns the words of a drawing command into a mask and the canvas position of its corner. Most
 * kinds are marked on a blank mask as large as the canvas and then trimmed, while polygons and
 * blobs get a mask of their own extent and "painted" takes the canvas itself. Limbs, blobs and pen
 * strokes share one routine that turns knots into closely spaced points. A finished shape can then
 * be roughened, which builds a new mask and leaves the old one alone.
 */
#include "illustrations/shape.h"

#include <cmath>
#include <map>

#include "illustrations/patterns.h"

namespace tools::illustrations {
namespace {

constexpr Colour Covered = 1;

/// A point with a size: a joint of a limb and its thickness, or the foot of a tree and its height.
struct Knot {
    Point at;
    int size = 0;
};

std::vector<Knot> readKnots(Command& command) {
    std::vector<Knot> knots;
    // Reading comes before the test, so a command without knots reaches point() instead of giving
    // an empty list.
    do {
        knots.push_back({command.point(), command.number()});
    } while (!command.atEnd());
    return knots;
}

/// Adds to the shape the pixels of `box` that are `inside`.
template <typename Test>
void cover(Shape& shape, Box box, Test inside) {
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            // The box and the test use canvas coordinates; the mask starts at the shape's corner,
            // hence the subtraction.
            if (inside(x, y)) shape.mask.set(x - shape.corner.x, y - shape.corner.y, Covered);
        }
    }
}

void coverOval(Shape& shape, Box box) {
    cover(shape, box, [&](int x, int y) {
        // Measures from pixel centres, so both sides match: a box 4 wide gives -0.75, -0.25, 0.25
        // and 0.75.
        return std::hypot((2.0 * (x - box.left) + 1) / box.width - 1,
                          (2.0 * (y - box.top) + 1) / box.height - 1) < 1;
    });
}

/// Tiers of drooping boughs, each wider than the one above.
void coverPine(Shape& shape, Knot pine) {
    constexpr double Spread = 0.27, Droop = 0.45;
    const double tierHeight = 2.5 + pine.size / 14.0;
    const int top = pine.at.y - pine.size;
    // The boughs reach at most 0.27 * 1.1, about 0.3 of the way down, to each side, so this box
    // never clips them.
    cover(shape, {pine.at.x - pine.size, top, 2 * pine.size, pine.size}, [&](int x, int y) {
        const double out = std::abs(x - pine.at.x), down = y - top;
        // Taking away a share of the distance from the trunk makes the tiers hang lower at their
        // tips. The right half runs 0.4 of a tier ahead, so the two sides do not mirror each
        // other.
        const double tier = (down - Droop * out) / tierHeight + (x < pine.at.x ? 0 : 0.4);
        // Within a tier the width factor grows from 0.45 to nearly 1.1, then drops back where the
        // next begins.
        return out <= Spread * down * (0.45 + 0.65 * (tier - std::floor(tier)));
    });
}

/// Points a pixel or so apart on the smooth line through the knots.
std::vector<Knot> smoothed(const std::vector<Knot>& knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int i) {
        // The spline needs a neighbour on either side. A closed line wraps round to find it, and
        // an open one repeats its end knot.
        return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Knot> line;
    // A closed line has one more span, from the last knot back to the first. An open line with a
    // single knot has none and yields no points.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Knot a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
        // From (0, 0) to (3, 1) this takes 7 steps. The added 1 keeps the division below valid
        // when two knots coincide.
        const int steps = 1 + 2 * std::max(std::abs(c.at.x - b.at.x), std::abs(c.at.y - b.at.y));
        for (int step = 0; step <= steps; ++step) {
            const double t = 1.0 * step / steps;
            line.push_back({spline(a.at, b.at, c.at, d.at, t),
                            static_cast<int>(std::lround(std::lerp(b.size, c.size, t)))});
        }
    }
    return line;
}

std::vector<Point> roundedCorners(const std::vector<Point>& corners) {
    constexpr size_t Stride = 5;
    std::vector<Knot> knots;
    for (const Point corner : corners) knots.push_back({corner});
    const std::vector<Knot> line = smoothed(knots, true);
    std::vector<Point> points;
    // Every fifth point is enough to keep the curve, and gives the polygon fewer corners to work
    // through.
    for (size_t i = 0; i < line.size(); i += Stride) points.push_back(line[i].at);
    return points;
}

/// The marks of a broad nib held at 45 degrees, drawn straight from point to point.
void readPenStroke(Shape& shape, Command& command) {
    const int breadth = command.number();
    const std::vector<Point> points = command.rest(&Command::point);
    for (size_t i = 1; i < points.size(); ++i) {
        // Each pair is smoothed on its own, so no neighbouring point can bend the line between
        // them.
        for (const Knot knot : smoothed({{points[i - 1]}, {points[i]}}, false)) {
            for (int across = 0; across < breadth; ++across) {
                // The nib runs up and to the right. Marks two pixels wide close the gaps that a
                // bare diagonal would leave as it moves.
                shape.mask.fill(knot.at.x + across, knot.at.y - across, 2, 1, Covered);
            }
        }
    }
}

/// The same pixels in the least box that holds them.
Shape trimmed(const Shape& shape) {
    // `most` lies one past the last covered pixel, so the differences below are sizes, and 0 can
    // only mean that nothing was covered.
    Point least{shape.mask.width(), shape.mask.height()}, most{0, 0};
    for (int y = 0; y < shape.mask.height(); ++y) {
        for (int x = 0; x < shape.mask.width(); ++x) {
            if (shape.mask.at(x, y) == Clear) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x + 1), std::max(most.y, y + 1)};
        }
    }
    if (most.x == 0) return {};
    return {{shape.corner.x + least.x, shape.corner.y + least.y},
            shape.mask.cut(least.x, least.y, most.x - least.x, most.y - least.y)};
}

/// A polygon keeps what lies off the canvas, so that the canvas's edge is not shaded as one of its own.
Shape polygonShape(std::vector<Point> corners) {
    // Needs at least one corner. The extremes are copies, so moving the corners below does not
    // disturb them.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    Shape shape{{left.x, top.y}, Picture(right.x - left.x, bottom.y - top.y)};
    for (Point& corner : corners) corner = {corner.x - left.x, corner.y - top.y};
    pages::polygon(shape.mask, corners, Covered);
    return shape;
}

void coverBox(Shape& shape, Box box) {
    shape.mask.fill(box.left, box.top, box.width, box.height, Covered);
}

void coverArch(Shape& shape, Box box) {
    coverOval(shape, {box.left, box.top, box.width, box.width});
    // The box starts at the middle of the round top: at 10 wide and 24 high, a circle of 10 is
    // joined by a box from 5 down, 19 high.
    coverBox(shape, {box.left, box.top + box.width / 2, box.width, box.height - box.width / 2});
}

// Taking the marking function as a template argument yields a plain function for each kind, which
// the table can hold.
template <void (*coverOne)(Shape&, Box)>
void readBoxes(Shape& shape, Command& command) {
    for (const Box box : command.rest(&Command::box)) coverOne(shape, box);
}

void readLimb(Shape& shape, Command& command) {
    for (const auto [at, size] : smoothed(readKnots(command), false)) {
        // Overlapping discs along the line form the limb, each as wide as the thickness
        // interpolated there.
        coverOval(shape, {at.x - size / 2, at.y - size / 2, size, size});
    }
}

void readPines(Shape& shape, Command& command) {
    for (const Knot pine : readKnots(command)) coverPine(shape, pine);
}

/// The shapes that are marked out on an empty mask as large as the canvas.
const std::map<std::string, void (*)(Shape&, Command&)> Markers{
    {"all", [](Shape& shape, Command&) { coverBox(shape, shape.bounds()); }},
    {"box", readBoxes<coverBox>},
    {"oval", readBoxes<coverOval>},
    {"arch", readBoxes<coverArch>},
    {"line",
     [](Shape& shape, Command& command) { curve(shape.mask, command.rest(&Command::point), Covered); }},
    {"limb", readLimb},
    {"pen", readPenStroke},
    {"pines", readPines},
};

}  // namespace

bool isShape(const std::string& kind) {
    // The three names compared here are the ones readShape handles before it turns to the table,
    // so the two must change together.
    return kind == "poly" || kind == "blob" || kind == "painted" || Markers.contains(kind);
}

Shape readShape(const std::string& kind, Command& command, const Picture& canvas) {
    if (kind == "poly") return polygonShape(command.rest(&Command::point));
    if (kind == "blob") return polygonShape(roundedCorners(command.rest(&Command::point)));
    if (kind == "painted") return {{}, canvas};
    Shape shape{{}, Picture(canvas.width(), canvas.height())};
    // The kind must have passed isShape, since at() throws for a name that is not in the table.
    Markers.at(kind)(shape, command);
    return trimmed(shape);
}

Shape roughened(const Shape& shape, int size, int reach) {
    const Box box = shape.bounds();
    // The mask grows by `reach` on every side to leave room for bumps that push outwards.
    Shape rough{{box.left - reach, box.top - reach}, Picture(box.width + 2 * reach, box.height + 2 * reach)};
    cover(rough, rough.bounds(), [&](int x, int y) {
        const auto push = [&](int seed) {
            // Neighbouring pixels get similar offsets from the clouds, so the edge moves in bumps
            // instead of breaking into specks. Separate seeds keep the two directions independent.
            return static_cast<int>(std::lround(reach * cloudsAt(x, y, {size, size}, seed)));
        };
        return shape.covers(x + push(1), y + push(2));
    });
    return rough;
}

}  // namespace tools::illustrations
