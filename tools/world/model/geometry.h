/*
 * Gives the world its directions, points, boxes and rectangles of cells. x grows to the east, y to
 * the south and z upwards. A Box has exact edges, Cells::under rounds it to whole cells, and
 * Cells::box leads back once it is given the heights. The operations return new values and leave
 * their operands as they were.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace world {

/// The engine's orientations, and the sky.
enum Facing { East, North, West, South, Up };

/// As the files of content/world/ write them.
constexpr const char* FacingNames[] = {"east", "north", "west", "south", "up"};

// Quarters count from east towards north. The mask wraps both ways: south by 1 is 4 & 3 = 0, east,
// and east by -1 is 3, south.
constexpr Facing turned(Facing facing, int quarters) {
    return facing == Up ? Up : static_cast<Facing>((facing + quarters) & 3);
}

constexpr bool alongX(Facing facing) {
    return facing == East || facing == West;
}

struct Vec {
    double x = 0, y = 0, z = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double dot(Vec other) const { return x * other.x + y * other.y + z * other.z; }
};

inline Vec stepTowards(Facing facing) {
    // Indexed by Facing, so the order must be that of the enum.
    constexpr Vec Steps[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return Steps[facing];
}

/// Where the long side of a prism looks: south-east when it faces south.
inline Vec slantOf(Facing facing) {
    // A diagonal such as (1, 1, 0), so its length is not 1.
    return stepTowards(facing) + stepTowards(turned(facing, 1));
}

// A bare cast would round towards zero and put -0.5 into cell 0 instead of -1.
inline int floorOf(double value) {
    return static_cast<int>(std::floor(value));
}

// Halves go up: 2.5 gives 3, and -2.5 gives -2.
inline int nearest(double value) {
    return floorOf(value + 0.5);
}

struct Box {
    Vec low, high;

    // Takes any two opposite corners and sorts them axis by axis, as the other methods expect low
    // not to exceed high.
    static Box between(Vec a, Vec b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
    }

    Vec size() const { return high - low; }
    Vec middle() const { return (low + high) * 0.5; }
    Box moved(Vec step) const { return {low + step, high + step}; }
    Box grown(double by) const { return {low - Vec{by, by, by}, high + Vec{by, by, by}}; }
    Box joined(const Box& other) const {
        return {between(low, other.low).low, between(high, other.high).high};
    }
    // Strict comparisons: boxes that only share a face do not overlap.
    bool overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y &&
               low.z < other.high.z && other.low.z < high.z;
    }
};

/// Whole cells: x in left..right-1, y in top..bottom-1.
struct Cells {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// The cells of which a box covers more than a sliver.
    static Cells under(const Box& box) {
        // From 0.8 to 2.2 the edges move to 1.06 and 1.94, which leaves cell 1 alone. A thin box
        // across a border, 0.8 to 1.2, gives left 1 and right 1, hence no cells.
        constexpr double Sliver = 0.26;
        return {floorOf(box.low.x + Sliver), floorOf(box.low.y + Sliver), floorOf(box.high.x - Sliver) + 1,
                floorOf(box.high.y - Sliver) + 1};
    }

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool empty() const { return left >= right || top >= bottom; }
    // An empty operand still counts by its coordinates: default Cells joined with 5..8 start at 0.
    Cells joined(Cells other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Without a common cell the edges meet or cross, which empty() reports and forEach passes
    // over.
    Cells within(Cells other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Cells grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box box(double low, double high) const {
        return {{1.0 * left, 1.0 * top, low}, {1.0 * right, 1.0 * bottom, high}};
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

}  // namespace world
