/*
 * Computes the textures that strokes use as light, each a plain function of the pixel and a few
 * sizes. Clouds serve both as a texture and as a way to bend others, as the folds do here. No
 * state is kept, so the same arguments give the same value.
 */
#include "illustrations/patterns.h"

#include <numbers>

#include "common/noise.h"

namespace tools::illustrations {
namespace {

/// Added to coordinates, to keep them positive however far a pattern has drifted.
constexpr int Margin = 65536;

}  // namespace

double cloudsAt(double x, double y, Point cell, int seed) {
    const auto octave = [&](int fineness) {
        return swell(seed * 8 + fineness, (y + Margin) * fineness / cell.y,
                     (x + Margin) * fineness / cell.x) -
               0.5;
    };
    return 1.7 * octave(1) + 0.8 * octave(2) + 0.4 * octave(4);
}

Stone stoneAt(double x, double y, Point cell) {
    const double across = (x + Margin) / cell.x, down = (y + Margin) / cell.y;
    Stone stone;
    double nearest = INFINITY, next = INFINITY;
    // Points are scattered within their cells, so the closest may belong to a neighbour; at 5.4
    // the rows tried are 4, 5 and 6.
    for (int row = static_cast<int>(down) - 1; row <= down + 1; ++row) {
        for (int column = static_cast<int>(across) - 1; column <= across + 1; ++column) {
            const auto chance = [&](int seed) { return scatter(seed, column, row); };
            const double dx = across - column - chance(1), dy = down - row - chance(2);
            const double distance = std::sqrt(dx * dx + dy * dy);
            next = std::min(next, std::max(distance, nearest));
            if (distance < nearest) stone = {dx, dy, 2 * chance(3) - 1};
            nearest = std::min(nearest, distance);
        }
    }
    stone.fromJoint = next - nearest;
    return stone;
}

double masonry(int x, int y, Point block) {
    const int course = y / block.y;
    // Each course moves half a block further than the last, plus a scattered part, so upright
    // joints do not line up.
    const int along = x + static_cast<int>(scatter(1, 0, course) * block.x / 3) + course * block.x / 2;
    if (y % block.y == 0 || along % block.x == 0) return -1;
    // The row just under a joint is raised by 0.3, which reads as a lit upper edge.
    return scatter(2, along / block.x, course) - 0.5 + (y % block.y == 1 ? 0.3 : 0);
}

double speck(int x, int y, Point cell) {
    // With a cell of 5 by 4, only scatter values under 0.05 stay above 0; 0.01 gives 0.8.
    return std::max(0.0, 1 - scatter(4, x, y) * cell.x * cell.y);
}

double fold(int x, int y, Point apex, int perHalfTurn, int wander) {
    constexpr Point Meander{11, 9};
    const double across = x - apex.x + wander * cloudsAt(x, y, Meander) / 2;
    // The angle is 0 straight below the apex and grows to the right, scaled so that half a turn
    // spans perHalfTurn ridges.
    const double turn = std::atan2(across, y - apex.y) * perHalfTurn / std::numbers::pi;
    // The sine squeezes some ridges and widens others, and apex.x makes the result differ between
    // apexes.
    const double phase = turn + 0.5 * std::sin(turn * 2.3 + apex.x);
    // A sawtooth that falls from 1 towards -1 across each ridge: a phase of 2.25 gives 0.5.
    return 1 - 2 * (phase - std::floor(phase));
}

}  // namespace tools::illustrations
