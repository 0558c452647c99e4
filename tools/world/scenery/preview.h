#pragma once

#include <ostream>

#include "world/scenery/cover.h"
#include "world/scenery/tile_sheet.h"

/// Pictures and figures for whoever works on the monastery.
namespace world {

struct SheetStyle {
    int zoom = 2;
    int columns = 2;
    /// Stands a few friars about, hidden as the game would hide them.
    bool figures = false;
    bool night = false;
    /// Marks every spot at which a character can stand, and gives the coordinates of some.
    bool spots = false;
    /// For each screen, the cells that nobody can enter, to be painted over the picture. None when empty.
    std::vector<std::vector<BlockedCell>> blocked;
};

tools::TranslucentPicture contactSheet(const std::vector<Screen>& screens, const tools::Palette& palette,
                                       const SheetStyle& style);

/// The grounds in one picture, with the two upper storeys beside them.
tools::Picture panorama(const Model& model);

/// Writes what each screen and each line of the model costs in tiles, and how well figures are hidden.
void report(std::ostream& out, const std::vector<Screen>& screens, const TileSheet& sheet);

}  // namespace world
