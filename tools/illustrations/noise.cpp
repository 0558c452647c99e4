/*
 * Computes two repeatable patterns from a position alone: soft noise summed from three finenesses,
 * and irregular cells around scattered points. Nothing is stored between calls, so pixels can be
 * asked for in any order.
 */
#include "illustrations/noise.h"

#include "pages/curves.h"

namespace tools::illustrations {
namespace {

/// Added to coordinates, to keep them positive however far a pattern has drifted.
constexpr int Margin = 65536;

}  // namespace

double cloudsAt(double x, double y, pages::Point cell, int seed) {
    const auto octave = [&](int fineness) {
        // Eight numbers are set aside for each seed, so seed 0 uses 1, 2 and 4, seed 1 uses 9, 10
        // and 12, and no layer repeats another.
        return pages::swell(seed * 8 + fineness, (y + Margin) * fineness / cell.y,
                            (x + Margin) * fineness / cell.x) -
               0.5;
    };
    return 1.7 * octave(1) + 0.8 * octave(2) + 0.4 * octave(4);
}

Stone stoneAt(double x, double y, pages::Point cell) {
    const double across = (x + Margin) / cell.x, down = (y + Margin) / cell.y;
    Stone stone;
    double nearest = INFINITY, next = INFINITY;
    for (int row = static_cast<int>(down) - 1; row <= down + 1; ++row) {
        for (int column = static_cast<int>(across) - 1; column <= across + 1; ++column) {
            const auto chance = [&](int seed) { return pages::scatter(seed, column, row); };
            const double dx = across - column - chance(1), dy = down - row - chance(2);
            const double distance = std::sqrt(dx * dx + dy * dy);
            // This must run before nearest changes. Distances 0.5, 0.3, 0.4 leave nearest 0.3 and
            // next 0.4.
            next = std::min(next, std::max(distance, nearest));
            if (distance < nearest) stone = {dx, dy, 2 * chance(3) - 1};
            nearest = std::min(nearest, distance);
        }
    }
    stone.fromJoint = next - nearest;
    return stone;
}

}  // namespace tools::illustrations
