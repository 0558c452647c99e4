#include "illustrations/noise.h"

#include "pages/curves.h"

namespace tools::illustrations {
namespace {

/// Added to coordinates, in periods, to keep them positive.
constexpr int Margin = 64;

}  // namespace

double Noise::clouds(double x, double y, int seed) const {
    const int rows = std::max(1, period / cell.y);
    const auto octave = [&](int fineness) {
        const double across = (x / period + Margin) * period * fineness / cell.x;
        return pages::swell(seed * 8 + fineness, (y / period + Margin) * rows * fineness, across,
                            rows * fineness) -
               0.5;
    };
    return 1.7 * octave(1) + 0.8 * octave(2) + 0.4 * octave(4);
}

Noise::Stone Noise::stoneAt(double x, double y) const {
    const int rows = std::max(1, period / cell.y);
    const double across = (x + Margin * period) / cell.x, down = (y / period + Margin) * rows;
    Stone stone;
    double nearest = INFINITY, next = INFINITY;
    for (int row = static_cast<int>(down) - 1; row <= down + 1; ++row) {
        for (int column = static_cast<int>(across) - 1; column <= across + 1; ++column) {
            const auto chance = [&](int seed) { return pages::scatter(seed, column, row % rows); };
            const Stone candidate{across - column - chance(1), down - row - chance(2), 2 * chance(3) - 1};
            const double distance = std::hypot(candidate.across, candidate.down);
            next = std::min(next, std::max(distance, nearest));
            if (distance < nearest) stone = candidate;
            nearest = std::min(nearest, distance);
        }
    }
    stone.fromJoint = next - nearest;
    return stone;
}

}  // namespace tools::illustrations
