#pragma once

#include <array>

#include "world/scenery/figure.h"

namespace world {

constexpr int TileWidth = 16;
constexpr int TileHeight = 8;
constexpr int TileColumns = ViewWidth / TileWidth;
constexpr int TileRows = ViewHeight / TileHeight;
constexpr size_t LayersPerCell = 3;

/// What a tile has to look like. Pixels that a higher layer covers may be anything.
struct Patch {
    using Pixels = std::array<uint8_t, TileWidth * TileHeight>;

    Pixels colours{};
    /// 0xFF where the colour matters, else 0.
    Pixels matters{};

    auto operator<=>(const Patch&) const = default;
};

struct Layer {
    DepthKey key;
    Patch patch;
    /// What most of it shows; null for the ground.
    const Placed* owner = nullptr;
    /// Lies outside the screen's own block, where a small flaw is less likely to be seen.
    bool outlying = false;
    /// Its number in the sheet. A light has one from the start, and no pixels.
    int tile = 0;
};

/// How well the depth keys serve a friar, summed over every spot of a screen.
struct Occlusion {
    long pixels = 0;
    long wrongPixels = 0;
    /// The spots, in the camera's coordinates, at which nothing of him shows.
    std::vector<Vec> hiddenSpots;
};

/// A view, cut into the cells and layers that the game draws.
struct Screen {
    Screen(const Model& model, const View& shown);

    const std::vector<Layer>& cellAt(int x, int y) const {
        return cells[y / TileHeight * TileColumns + x / TileWidth];
    }
    /// Whether the game, having drawn a character at `spot`, draws the scenery over him again at a pixel.
    bool covers(Vec spot, int x, int y) const;
    tools::Picture picture() const;

    View view;
    std::vector<std::vector<Layer>> cells;
    std::vector<Vec> spots;
    /// The pixels on which the halos are centred.
    std::vector<std::pair<int, int>> halos;
    Occlusion occlusion;
};

/// The tiles that make the game draw a halo, and where that is from the tile's corner.
struct LightTile {
    int number, x, y;
};
constexpr LightTile LightTiles[] = {{2943, 8, 4},  {1921, 14, 0}, {3168, 0, -8},
                                    {1957, 8, -8}, {2925, 8, -8}, {2959, 8, -8}};

/// Makes the screens of `views`, on all the processor's cores.
std::vector<Screen> makeScreens(const Model& model, const std::vector<View>& views);

}  // namespace world
