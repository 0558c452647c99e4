#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/model/model.h"

namespace world {

/// What a person sees over a cell that nobody can enter.
enum class Blocker {
    /// Masonry, the frame of a door at its hinge, or no floor at all.
    Wall,
    /// Something drawn that reads as an obstacle.
    Thing,
    /// Open floor, or only flat things: a rug, a grate, snow.
    Bare,
};

struct BlockedCell {
    int x = 0, y = 0;
    /// Above the storey's base: the top of the block, or knee-high where nobody gets onto it at all.
    double height = 0;
    Blocker blocker = Blocker::Bare;
};

/// The cells of one storey, at one moment of the story, that walls and things keep walkers off.
std::vector<BlockedCell> blockedCells(const Model& model, int storey, const Story& story, Cells within);

/// Whether a walker can stand on a cell of a storey, or beside it.
using Walked = std::function<bool(int storey, int x, int y)>;

/// "file:line: why" for every prop or `block` line that blocks a cell beside which someone can walk, though
/// nothing that reads as an obstacle is drawn over it.
std::vector<std::string> bareBlocks(const Model& model, const Walked& isWalked);

}  // namespace world
