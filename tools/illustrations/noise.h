#pragma once

#include "pages/brushes.h"

namespace tools::illustrations {

/// Irregular patterns with features the size of `cell`. They repeat downwards after `period` pixels, so that
/// an animation which moves them by that much comes round without a jump.
struct Noise {
    pages::Point cell;
    int period = 1024;

    /// The stone of a crazy paving that a pixel lies on.
    struct Stone {
        double across = 0, down = 0;  ///< From the stone's middle, in cells.
        double shade = 0;             ///< Its own, from -1 to 1.
        double fromJoint = 0;         ///< In cells.
    };

    /// Soft patches with finer ones on them, from about -1 to 1.
    double clouds(double x, double y, int seed = 0) const;
    Stone stoneAt(double x, double y) const;
};

}  // namespace tools::illustrations
