#pragma once

#include "world/scenery/stage.h"

namespace world {

/// What shows at one pixel.
struct Sample {
    /// Null where there is nothing.
    const Solid* solid = nullptr;
    Vec point{0, 0, -Far};
    tools::Colour colour = tools::Clear;
    /// Tells what lies on what, on the ground and walls: snow on cobbles, a rug on flags, a fresco on
    /// plaster.
    int coat = 0;
    /// Lies in a room other than the screen's own.
    bool dim = false;
    /// Was placed by hand, on a wall or standing: faces, lettering and small things.
    bool drawn = false;
};

using Painting = tools::Raster<Sample>;

/// Paints the stage's frame: textures, light from the upper left, cast shadows and drawn edges.
/// The samples point into the stage.
Painting paint(const Stage& stage, const tools::Palette& palette);

}  // namespace world
