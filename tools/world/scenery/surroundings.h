#pragma once

#include "world/model/terrain.h"

namespace world {

/// Which cells round a screen are in the same room as its floor, or under the same sky.
/// The others are drawn dim and bare, which shows the eye where to look and saves a great many tiles.
class Surroundings {
public:
    Surroundings(const Terrain& terrain, Cells block, Cells area);

    /// True also for the walls and doorways that bound such cells.
    bool isLit(int x, int y) const { return lit_.at(x - area_.left, y - area_.top); }
    /// Whether a cell is in a room that lies under the sky.
    bool isOutdoors(int x, int y) const { return outdoors_.at(x - area_.left, y - area_.top); }

private:
    Cells area_;
    tools::Raster<uint8_t> lit_, outdoors_;
};

}  // namespace world
