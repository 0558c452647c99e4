/*
 * Builds a brush stroke from clauses and lays it on a canvas. A clause either changes the shape or
 * a setting, or adds a term: a function of the pixel, weighted in shades. Laying sums the terms
 * for each pixel, rounds the sum to pick a glaze, and looks up the colour beneath in it. Several
 * terms hold a pointer to the stroke and see its shape and sun as they are when painting, so the
 * stroke must stay in place once such clauses are added.
 */
#include "illustrations/stroke.h"

#include <cmath>

#include "common/outline.h"
#include "illustrations/patterns.h"

namespace tools::illustrations {
namespace {

/// The pixel's threshold in an ordered dither, from -0.5 to 0.5.
double ditherAt(int x, int y) {
    // The four thresholds come out as -0.375, -0.125, 0.125 and 0.375, which average to 0 and so
    // leave the overall brightness alone.
    constexpr int Order[2][2] = {{0, 2}, {3, 1}};
    return (Order[y & 1][x & 1] + 0.5) / 4 - 0.5;
}

}  // namespace

void Stroke::add(Command& clause) {
    const std::string name = clause.word();
    if (name == "ragged") {
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated.
        const int size = clause.number();
        shape_ = roughened(shape_, size, clause.number());
    } else if (name == "drift") {
        drift_ = clause.point();
    } else if (name == "dither") {
        seam_ = clause.number() / 10.0;
    } else if (name == "within") {
        withinPainted_ = true;
    } else if (name == "edge") {
        edge_ = clause.colour();
    } else {
        // Weights are written in tenths of a shade, so 15 means 1.5. The weight stands right after
        // the name and must be read before the clause's own arguments.
        const double shades = clause.number() / 10.0;
        terms_.push_back({readLight(name, clause), shades});
    }
}

Stroke::Field Stroke::readLight(const std::string& name, Command& clause) const {
    if (name == "tone") return [](int, int) { return 1.0; };
    if (name == "barrel") return [this](int x, int y) { return barrel(x, y); };
    if (name == "round") {
        // The capture reads the radius once, while the clause is parsed, and not for each pixel.
        return [this, radius = clause.number()](int x, int y) { return bulge(x, y, radius); };
    }
    if (name == "rim") {
        return [this, step = clause.point()](int x, int y) {
            // A step of (0, -1) lights the pixels whose upper neighbour lies outside the shape.
            return shape_.covers(x + step.x, y + step.y) ? 0 : 1;
        };
    }
    if (name == "fade") {
        const Point from = clause.point(), to = clause.point();
        return [from, dx = to.x - from.x, dy = to.y - from.y](int x, int y) {
            // The share of the way between the points, measured along the line joining them: from
            // (0, 0) to (10, 0), a pixel at x = 4 gives 0.4. The points must differ.
            return std::clamp(1.0 * ((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        };
    }
    if (name == "spot") {
        const Point centre = clause.point(), reach = clause.point();
        return [=](int x, int y) {
            return std::max(0.0,
                            1 - std::hypot(1.0 * (x - centre.x) / reach.x, 1.0 * (y - centre.y) / reach.y));
        };
    }
    return readTexture(name, clause);
}

Stroke::Field Stroke::readTexture(const std::string& name, Command& clause) const {
    const Point cell = clause.point();
    const auto drifting = [this](auto field) -> Field {
        // The drift is copied here, so a drift clause affects only the textures that follow it.
        return [field, drift = drift_](int x, int y) { return field(x - drift.x, y - drift.y); };
    };
    if (name == "grain") return drifting([=](int x, int y) { return cloudsAt(x, y, cell); });
    if (name == "bricks") return drifting([=](int x, int y) { return masonry(x, y, cell); });
    if (name == "specks") return drifting([=](int x, int y) { return speck(x, y, cell); });
    if (name == "rocks") {
        return drifting([=, this](int x, int y) {
            // Shifting x by a cloud value bends the joints, which would otherwise be straight.
            const Stone stone = stoneAt(x + 2 * cloudsAt(x, y, cell), y, cell);
            constexpr double CrackWidth = 0.07;
            return stone.fromJoint < CrackWidth ? -1 : 0.5 * stone.shade + sunward(stone.across, stone.down);
        });
    }
    if (name == "billows") {
        return drifting([=, this](int x, int y) {
            const Stone puff = stoneAt(x, y, cell);
            // Brightest towards the sun and darker with the square of the distance: half a cell
            // from the middle costs 0.4.
            return 0.5 + sunward(puff.across, puff.down) -
                   1.6 * (puff.across * puff.across + puff.down * puff.down);
        });
    }
    if (name == "folds") {
        // Here the first point is not a cell: its x is the number of ridges in half a turn and its
        // y is how far they wander.
        return [cell, apex = clause.point()](int x, int y) { return fold(x, y, apex, cell.x, cell.y); };
    }
    clause.line().fail("no clause named '" + name + "'");
}

double Stroke::sunward(double x, double y) const {
    // The length of (x, y) along the sun's direction, negative on the far side; sun_ must not be
    // (0, 0).
    return (x * sun_.x + y * sun_.y) / std::hypot(sun_.x, sun_.y);
}

/// The slope of a cushion: 1 at the edge that faces the light, -1 at the other, 0 further in than `radius`.
double Stroke::bulge(int x, int y, int radius) const {
    double open = 0, whole = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Weights fade from the middle: for radius 2 the factor is 5 there, 1 two pixels along
            // an axis and 0 beyond. Only uncovered pixels count towards `open`, so it stays 0 deep
            // inside. The radius must be at least 1, or `whole` is 0.
            const double weight = sunward(dx, dy) * std::max(0, radius * radius + 1 - dx * dx - dy * dy);
            whole += std::max(0.0, weight);
            if (!shape_.covers(x + dx, y + dy)) open += weight;
        }
    }
    return open / whole;
}

/// The light on an upright cylinder as wide as the shape is in this row.
double Stroke::barrel(int x, int y) const {
    int left = x, right = x;
    while (shape_.covers(left - 1, y)) --left;
    while (shape_.covers(right + 1, y)) ++right;
    // Stays strictly between -1 and 1, which the square root needs: a row from 3 to 6 gives -0.75
    // at its left end.
    const double across = (2.0 * x - left - right) / (right - left + 1);
    return 1.3 * across * (sun_.x < 0 ? -1 : 1) + 0.9 * std::sqrt(1 - across * across) - 0.6;
}

void Stroke::lay(Picture& canvas, std::span<const Glaze> shades) const {
    // The glazes must see the colours from before this stroke, not the edge stamped below.
    const Picture before = canvas;
    const Box box = shape_.bounds();
    if (edge_ != Clear) {
        // The mask gains a pixel on each side to make room for the outline, so it is stamped one
        // pixel up and to the left.
        canvas.stamp(outlined(shape_.mask.cut(-1, -1, box.width + 2, box.height + 2), edge_), box.left - 1,
                     box.top - 1);
    }
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const Colour under = before.at(x, y);
            if (!shape_.covers(x, y) || !canvas.contains(x, y) || (withinPainted_ && under == Clear)) {
                continue;
            }
            double level = seam_ * ditherAt(x, y);
            for (const Term& term : terms_) level += term.shades * term.field(x, y);
            // Sums outside the range take the first or last glaze: with three shades, 2.7 rounds
            // to 3 and becomes 2. At least one glaze is needed.
            canvas.set(x, y, shades[std::clamp<long>(std::lround(level), 0, std::ssize(shades) - 1)][under]);
        }
    }
}

}  // namespace tools::illustrations
