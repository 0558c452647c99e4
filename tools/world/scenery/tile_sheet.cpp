/*
 * Turns the layers of all screens into a numbered set of tiles, then writes out the sheet picture
 * and the rooms file. The constructor shares tiles in stages and stores each tile's number and
 * final colours back in its layers. Both roomsFile and Spending read those numbers, so they need
 * screens that have already been through a TileSheet. Number 0 is the backdrop, and the lights'
 * numbers are skipped.
 */
#include "world/scenery/tile_sheet.h"

#include <bit>
#include <stdexcept>

#include "world/scenery/tile_sharing.h"

namespace world {
namespace {

using MapFormat::TilesPerBand;

/// How many of the first `count` numbers are the backdrop's and the lights'.
int reservedAmong(int count) {
    return 1 + static_cast<int>(
                   std::ranges::count_if(LightTiles, [&](LightTile light) { return light.number < count; }));
}

[[noreturn]] void failAsTooDear(const std::vector<Screen>& screens, int count, int limit) {
    const std::string message = "the monastery needs " + std::to_string(count) +
                                " tiles, and the sheet holds " + std::to_string(limit);
    for (const auto& [cost, owner] : Spending(screens).byOwner) {
        if (owner != nullptr) {
            owner->where.fail(message + "; this takes the most, " + std::to_string(nearest(cost)));
        }
    }
    throw std::runtime_error(message);
}

}  // namespace

TileSheet::TileSheet(std::vector<Screen>& screens, const tools::Palette& palette, int limit) {
    joinRareLayers(screens);
    std::vector<Tile> tiles = tilesOf(screens);
    packFragments(tiles);
    const int room = limit - reservedAmong(limit);
    // Counted after packing, so the difference below covers only what mergeAlike takes away: 500
    // tiles cut to 480 give 20.
    const size_t exact = tiles.size();
    worstFlaw_ = mergeAlike(tiles, room, palette);
    mergedCount_ = static_cast<int>(exact - tiles.size());

    tiles_.emplace_back().fill(backdropOf(palette));
    // Tiles hold pointers to layers inside the screens, so the screens must not be resized before
    // this loop ends. A light's number gets a blank entry: if 5 is a light's, the tile due there
    // becomes 6.
    for (const Tile& tile : tiles) {
        while (givesLight(count())) tiles_.emplace_back();
        for (Layer* layer : tile.layers) {
            layer->tile = count();
            layer->patch.colours = tile.colours;
        }
        tiles_.push_back(tile.colours);
    }
    // Checked only once the layers are numbered, because the failure report works out its costs
    // from those numbers.
    if (count() > limit) failAsTooDear(screens, count(), limit);
}

tools::Picture TileSheet::picture() const {
    // The lights count even when they lie beyond the last tile, so the sheet always has room for
    // their bands.
    const int highest = std::max(count() - 1, std::ranges::max(LightTiles, {}, &LightTile::number).number);
    tools::Picture sheet(MapFormat::SheetColumns * TileWidth,
                         (highest / TilesPerBand + 1) * MapFormat::BandHeight);
    for (int tile = 0; tile < count(); ++tile) {
        const int left = MapFormat::tileSheetX(tile), top = MapFormat::tileSheetY(tile);
        for (int i = 0; i < TilePixels; ++i) {
            sheet.set(left + i % TileWidth, top + i / TileWidth, tiles_[tile][i]);
        }
    }
    return sheet;
}

std::vector<uint8_t> roomsFile(const std::vector<Screen>& screens) {
    using MapFormat::TileLayer;
    std::vector<uint8_t> file(MapFormat::RoomBlockBytes * ScreenGrid::Variants *
                              ScreenGrid::ScreensPerVariant);
    for (const Screen& screen : screens) {
        for (const int block : screen.view.blocks) {
            for (size_t cell = 0; cell < screen.cells.size(); ++cell) {
                // Each cell has LayersPerCell slots, so its place is fixed however many layers it
                // holds; unused slots stay zero.
                uint8_t* byte =
                    &file[block * MapFormat::RoomBlockBytes + cell * LayersPerCell * sizeof(TileLayer)];
                for (const Layer& layer : screen.cells[cell]) {
                    const auto bytes = std::bit_cast<std::array<uint8_t, sizeof(TileLayer)>>(
                        TileLayer::of(layer.key.u, layer.key.v, layer.tile));
                    byte = std::ranges::copy(bytes, byte).out;
                }
            }
        }
    }
    return file;
}

Spending::Spending(const std::vector<Screen>& screens) : byScreen(screens.size()) {
    // Uses must be complete before any cost is shared out. A tile shown by four layers costs each
    // 0.25, so a screen with two of them pays 0.5.
    std::map<int, int> uses;
    forLayers(screens, [&](const Screen&, const Layer& layer) { ++uses[layer.tile]; });
    std::map<const Placed*, double> costs;
    forLayers(screens, [&](const Screen& screen, const Layer& layer) {
        const double share = 1.0 / uses[layer.tile];
        byScreen[&screen - screens.data()] += share;
        costs[layer.owner] += share;
    });
    for (const auto& [owner, cost] : costs) byOwner.emplace_back(cost, owner);
    std::ranges::sort(byOwner, std::greater());
}

}  // namespace world
