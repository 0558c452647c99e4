#pragma once

#include <array>

#include "game/engine/map_format.h"
#include "world/scenery/figure.h"

namespace world {

constexpr int TileWidth = MapFormat::TileWidth;
constexpr int TileHeight = MapFormat::TileHeight;
constexpr int TileColumns = MapFormat::TileColumns;
constexpr int TileRows = MapFormat::TileRows;
static_assert(TileColumns * TileWidth == ViewWidth && TileRows * TileHeight == ViewHeight);
constexpr int TilePixels = TileWidth * TileHeight;
constexpr size_t LayersPerCell = MapFormat::LayersPerCell;

/// How readily a wrong pixel is seen in the screen's own block. Beyond it, half as readily. Dim rooms are
/// so even that the least break in them shows.
struct Prominence {
    static constexpr uint8_t Covered = 0, Building = 4, Thing = 8, Dim = 12, Drawing = 250;
};

/// What a tile has to look like. Pixels that a higher layer covers may be anything.
struct Patch {
    using Pixels = std::array<uint8_t, TilePixels>;

    /// Takes in what the next layer up shows.
    void overlay(const Patch& upper);

    Pixels colours{};
    Pixels prominence{};
};

struct Layer {
    bool isLight() const;

    DepthKey key;
    Patch patch;
    /// What most of it shows; null for the ground.
    const Placed* owner = nullptr;
    /// It would cover the same people if it were a part of the layer below.
    bool canSink = false;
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

inline bool givesLight(int tile) {
    return std::ranges::count(LightTiles, tile, &LightTile::number) > 0;
}

template <typename Screens, typename Visit>
void forLayers(Screens& screens, Visit visit) {
    for (auto& screen : screens) {
        for (auto& cell : screen.cells) {
            for (auto& layer : cell) visit(screen, layer);
        }
    }
}

/// Makes the screens of `views`, on all the processor's cores.
std::vector<Screen> makeScreens(const Model& model, const std::vector<View>& views);

}  // namespace world
