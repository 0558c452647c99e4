/*
 * Paints the model's parts onto a grid of cells in passes, each building on what the last one
 * left. Parts that are not in this storey at this moment of the story are skipped. The cells keep
 * pointers into the model, which must outlive them.
 */
#include "world/model/terrain.h"

namespace world {

Terrain::Terrain(const Model& model, int storey, const Story& story) : cells_(WorldWidth, WorldDepth) {
    const auto aboveBase = [&](int height) { return std::clamp(height - baseOf(storey), 0, Impassable); };
    const auto change = [&](const auto& placed, Cells cells, auto edit) {
        if (!placed.isIn(storey, story)) return;
        cells.forEach([&](int x, int y) {
            Cell cell = cells_.at(x, y);
            if constexpr (requires { placed.fills(x, y); }) {
                if (!placed.fills(x, y)) return;
            }
            edit(cell);
            cells_.set(x, y, cell);
        });
    };

    for (const Ground& ground : model.grounds) {
        // Replaces the whole cell, so this pass has to come first; where grounds overlap, the
        // later one wins.
        change(ground, ground.cells,
               [&](Cell& cell) { cell = {.ground = &ground, .height = aboveBase(ground.height)}; });
    }
    for (const Opening& opening : model.openings) {
        change(opening, opening.cells, [&](Cell& cell) { cell.opening = &opening; });
    }
    for (const Wall& wall : model.walls) {
        change(wall, wall.cells, [&](Cell& cell) {
            // Needs the openings to be in place already: a doorway keeps the height of its floor.
            if (cell.opening != nullptr) return;
            cell.wall = &wall;
            cell.height = Impassable;
        });
    }
    for (const Thing& thing : model.things) {
        for (const Block& block : thing.blocks) {
            change(thing, block.cells, [&](Cell& cell) {
                cell.thing = &thing;
                // A block can raise a cell but not lower it: a top of 2 on ground at 4 leaves 4,
                // and a wall stays impassable.
                cell.height = std::max(cell.height, block.top ? aboveBase(*block.top) : Impassable);
            });
        }
    }
}

}  // namespace world
