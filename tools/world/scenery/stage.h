#pragma once

#include "world/model/terrain.h"
#include "world/scenery/solid.h"

namespace world {

constexpr int ViewWidth = 320;
constexpr int ViewHeight = 176;

/// The pixels within which a box lands.
Cells pixelsOf(const Box& box);

struct Light {
    Vec point;
    const Placed* owner = nullptr;
};

/// What the painter needs to know of a cell.
struct Site {
    /// How far a stage reaches before u and v are 0.
    static constexpr int Border = 16;

    const Material* ground = nullptr;
    int height = 0;
    /// False in rooms other than the screen's own.
    bool lit = false;
    bool outdoors = false;
};

/// What one camera sees, with whatever would hide its floor cut down.
struct Stage {
    /// A screen of the game.
    Stage(const Model& model, const View& view);
    /// A whole storey, with nothing cut down.
    Stage(const Model& model, int storey);

    Site siteAt(Vec point) const {
        return site.at(floorOf(point.x) + Site::Border, floorOf(point.y) + Site::Border);
    }
    void setSite(Vec point, Site value) {
        site.set(floorOf(point.x) + Site::Border, floorOf(point.y) + Site::Border, value);
    }

    int camera = 0;
    tools::Raster<Site> site;
    /// The pixels to be painted.
    Cells frame{0, 0, ViewWidth, ViewHeight};
    std::vector<Solid> solids;
    /// Shapes and decals that recolour the solids, in order.
    std::vector<Solid> paints;
    std::vector<Light> lights;
    std::vector<Leaf> leaves;
    /// The openings in the walls of the screen's own room.
    std::vector<Box> doorways;
    /// Where a character can stand in the screen's own block, and in sight beyond it.
    std::vector<Vec> ownSpots, otherSpots;
};

/// How many cells outside the screen's own block a point lies; 0 within.
double distanceFromBlock(Vec point);

}  // namespace world
