#pragma once

#include "game/engine/map_format.h"
#include "world/model/model.h"

namespace world {

/// The highest value of the heights file: nobody gets onto such a cell.
constexpr int Impassable = MapFormat::WallHeight;

constexpr int WorldWidth = ScreenGrid::Columns * ScreenGrid::ScreenSize;
constexpr int WorldDepth = ScreenGrid::Rows * ScreenGrid::ScreenSize;

/// One storey cell by cell, at one moment of the story.
class Terrain {
public:
    struct Cell {
        const Ground* ground = nullptr;
        /// Null in a doorway.
        const Wall* wall = nullptr;
        const Opening* opening = nullptr;
        /// The last thing that blocks here.
        const Thing* thing = nullptr;
        /// As in the heights file: 0..15 above the storey's base. Impassable where there is no ground.
        int height = Impassable;

        bool isOpenFloor() const { return ground != nullptr && wall == nullptr && thing == nullptr; }
        bool operator==(const Cell&) const = default;
    };

    Terrain(const Model& model, int storey, const Story& story = {});

    /// Beyond the edge of the world there is an empty cell.
    Cell at(int x, int y) const { return cells_.at(x, y); }

private:
    tools::Raster<Cell> cells_;
};

}  // namespace world
