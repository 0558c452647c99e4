#pragma once

#include "pages/brushes.h"

namespace tools::illustrations {

using pages::Point;

/// The stone of a crazy paving that a pixel lies on.
struct Stone {
    double across = 0, down = 0;  ///< From the stone's middle, in cells.
    double shade = 0;             ///< Its own, from -1 to 1.
    double fromJoint = 0;         ///< In cells.
};

/// Soft patches the size of `cell`, with finer ones on them, from about -1 to 1.
double cloudsAt(double x, double y, Point cell, int seed = 0);
Stone stoneAt(double x, double y, Point cell);
/// Courses of blocks: -1 in the joints, and each block a little lighter or darker than the next.
double masonry(int x, int y, Point block);
/// Above 0 for about one pixel in every cell.
double speck(int x, int y, Point cell);
/// Uneven ridges that fan out from `apex`, lit on their left: the hang of cloth, or a mountain's spurs.
double fold(int x, int y, Point apex, int perHalfTurn, int wander);

}  // namespace tools::illustrations
