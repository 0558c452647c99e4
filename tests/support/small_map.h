#pragma once

#include <cstdint>
#include <vector>

#include "game/world/place.h"
#include "game/world/screen_grid.h"

/// Ground for a test to build on, in place of the monastery's: every screen flat and open to its neighbours,
/// at height 0, 15 or 24 by its floor. Coordinates are those of the world, and ranges include both ends.
class SmallMap {
public:
    SmallMap();

    /// Sets cells of one floor to a height; a height that the floor cannot hold becomes a wall.
    void ground(int32_t floor, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height);
    void wall(int32_t floor, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void closeSide(ScreenGrid::Cell cell, Orientation side);
    void addExitBits(ScreenGrid::Cell cell, int32_t bits);

    /// Makes the running game walk on this.
    void install() const;

private:
    std::vector<int8_t> heights;
    std::vector<int8_t> exits;
};
