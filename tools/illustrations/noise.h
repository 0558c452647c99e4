#pragma once

#include "pages/brushes.h"

namespace tools::illustrations {

/// The stone of a crazy paving that a pixel lies on.
struct Stone {
    double across = 0, down = 0;  ///< From the stone's middle, in cells.
    double shade = 0;             ///< Its own, from -1 to 1.
    double fromJoint = 0;         ///< In cells.
};

/// Soft patches the size of `cell`, with finer ones on them, from about -1 to 1.
double cloudsAt(double x, double y, pages::Point cell, int seed = 0);
Stone stoneAt(double x, double y, pages::Point cell);

}  // namespace tools::illustrations
