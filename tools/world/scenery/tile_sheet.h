#pragma once

#include "world/scenery/screen.h"

namespace world {

/// The game keeps the sheet decoded, at 512 bytes a tile.
constexpr int MostTiles = 24576;

/// What shows where there is no scenery.
inline tools::Colour backdropOf(const tools::Palette& palette) {
    return palette.colour("ink.1");
}

/// The tiles of all the screens.
class TileSheet {
public:
    /// Numbers the layers of `screens`. If they need more than `limit` tiles, those that are nearly alike
    /// share one, and their layers are repainted with it; if even that is not enough, fails at the dearest
    /// thing.
    TileSheet(std::vector<Screen>& screens, const tools::Palette& palette, int limit = MostTiles);

    int count() const { return static_cast<int>(tiles_.size()); }
    /// How many tiles there would be if only equal ones were shared.
    int exactCount() const { return count() + mergedCount_; }
    /// How far off the worst tile is, in pixels of a floor that are a shade off; 0 when all are exact.
    int worstFlaw() const { return worstFlaw_; }
    /// The sheet as the game reads it.
    tools::Picture picture() const;

private:
    std::vector<Patch::Pixels> tiles_;
    int mergedCount_ = 0;
    int worstFlaw_ = 0;
};

/// The game's file of screens.
std::vector<uint8_t> roomsFile(const std::vector<Screen>& screens);

/// What the tiles are spent on. A tile's cost is shared among all the layers that show it.
struct Spending {
    explicit Spending(const std::vector<Screen>& screens);

    /// In the order of the screens.
    std::vector<double> byScreen;
    /// The dearest first; null stands for the ground and the shadows on it.
    std::vector<std::pair<double, const Placed*>> byOwner;
};

}  // namespace world
