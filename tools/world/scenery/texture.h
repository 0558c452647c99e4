#pragma once

#include "world/model/material.h"

namespace world {

/// A colour, and the shades by which it is still to be lightened.
struct Texel {
    tools::Colour colour = tools::Clear;
    int shade = 0;
};

/// A material at a pixel of its surface: `across` it, and `up` a wall or along a floor.
/// Every pattern repeats after a few cells, because that is what lets screens share their tiles.
Texel texelOf(const Material& material, int across, int up, bool onFloor);

}  // namespace world
