#pragma once

#include "world/scenery/screen.h"

/// The ways in which layers come to share tiles. All but the last leave the pictures as they are.
namespace world {

/// A tile, and the layers that show it.
struct Tile {
    /// Gives the tile the colours of `other` wherever its own do not matter yet, and takes its layers.
    void absorb(Tile&& other);

    Patch::Pixels colours{};
    /// The prominence of each pixel, summed over the layers. Where it is 0 the colour is free.
    std::array<int, TilePixels> weights{};
    std::vector<Layer*> layers;
};

/// Puts two layers of a cell into one wherever that saves a tile and hides nobody differently.
void joinRareLayers(std::vector<Screen>& screens);

/// A tile for each patch that is not a part of another's. Lights need none.
std::vector<Tile> tilesOf(std::vector<Screen>& screens);

/// Lets tiles that are partly covered fill each other's free pixels.
void packFragments(std::vector<Tile>& tiles);

/// Replaces tiles by their nearest likes, the least noticeable first, until only `count` are left or the
/// next flaw would be plain to see. Outlines and drawings stay as they are. Returns the worst flaw, in pixels
/// of a screen's own floor that are a shade off.
int mergeAlike(std::vector<Tile>& tiles, size_t count, const tools::Palette& palette);

}  // namespace world
