#include "world/scenery/tile_sheet.h"

#include <stdexcept>

#include "world/scenery/parallel.h"

namespace world {
namespace {

constexpr int Tolerances[] = {0, 3, 6, 10, 16, 24, 36};
constexpr int OutlyingFactor = 2;
constexpr int TilesPerBand = 256;

template <typename Screens, typename Visit>
void forLayers(Screens& screens, Visit visit) {
    for (auto& screen : screens) {
        for (auto& cell : screen.cells) {
            for (auto& layer : cell)
                visit(screen, layer);
        }
    }
}

bool givesLight(int tile) {
    return std::ranges::count(LightTiles, tile, &LightTile::number) > 0;
}

/// A patch, and the layers that want it.
struct Demand {
    const Patch* patch = nullptr;
    std::vector<Layer*> layers;
    int opaquePixels = 0;
    bool outlying = true;
    size_t match = 0;
};

/// Whether the pixels that matter in both differ by no more than `allowed` shades in all.
bool alike(const Patch& a, const Patch& b, int allowed) {
    constexpr uint8_t OtherColour = 5;
    constexpr size_t Stride = 32;
    for (size_t start = 0; start < a.colours.size(); start += Stride) {
        uint8_t sum = 0;
        for (size_t i = start; i < start + Stride; ++i) {
            const uint8_t gap = std::max(a.colours[i], b.colours[i]) - std::min(a.colours[i], b.colours[i]);
            sum += std::min(gap, OtherColour) & a.matters[i] & b.matters[i];
        }
        allowed -= sum;
        if (allowed < 0) return false;
    }
    return true;
}

/// Patches of mainly one ramp. Only these are compared with each other.
struct Family {
    std::vector<Demand> demands;
    std::vector<Patch> tiles;

    void share(int tolerance) {
        tiles.clear();
        for (Demand& demand : demands) {
            const Patch& patch = *demand.patch;
            const int allowed =
                tolerance * (demand.outlying ? OutlyingFactor : 1) * (demand.opaquePixels + 32) / 160;
            demand.match = tiles.size();
            // Having found one that will do, look on for a better one.
            for (size_t i = 0, bar = allowed + 1; i < tiles.size() && bar > 0; ++i) {
                while (bar > 0 && alike(tiles[i], patch, static_cast<int>(bar) - 1)) {
                    demand.match = i;
                    bar = bar * 3 / 4;
                }
            }
            if (demand.match == tiles.size()) tiles.push_back(patch);
            Patch& tile = tiles[demand.match];
            for (size_t i = 0; i < tile.colours.size(); ++i) {
                if (!tile.matters[i]) tile.colours[i] = patch.colours[i];
                tile.matters[i] |= patch.matters[i];
            }
        }
    }
};

int mainRampOf(const Patch& patch, const tools::Palette& palette) {
    constexpr int ToDarkest = -255;
    std::array<int, 256> counts{};
    for (const tools::Colour colour : patch.colours)
        counts[palette.shifted(colour, ToDarkest)] += colour != tools::Clear;
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

std::vector<Family> familiesOf(std::vector<Screen>& screens, const tools::Palette& palette) {
    const auto byPixels = [](const Patch* a, const Patch* b) { return *a < *b; };
    std::map<const Patch*, Demand, decltype(byPixels)> demands;
    forLayers(screens, [&](Screen&, Layer& layer) {
        if (givesLight(layer.tile)) return;
        Demand& demand = demands[&layer.patch];
        demand.layers.push_back(&layer);
        demand.outlying &= layer.outlying;
    });
    std::vector<Family> families(palette.colours().size());
    for (auto& [patch, demand] : demands) {
        demand.patch = patch;
        demand.opaquePixels =
            static_cast<int>(patch->colours.size() - std::ranges::count(patch->colours, tools::Clear));
        families[mainRampOf(*patch, palette)].demands.push_back(std::move(demand));
    }
    // Whole and common patches come first, so that they are the ones that stay exact.
    for (Family& family : families) {
        std::ranges::stable_sort(family.demands, std::greater(), [](const Demand& demand) {
            const bool whole = std::ranges::count(demand.patch->matters, 0) == 0;
            return std::tuple(whole, !demand.outlying, demand.layers.size(), demand.opaquePixels);
        });
    }
    std::ranges::stable_sort(families, std::greater(),
                             [](const Family& family) { return family.demands.size(); });
    return families;
}

[[noreturn]] void failAsTooDear(const std::vector<Screen>& screens, int count, int limit) {
    const std::string message = "the monastery needs " + std::to_string(count) +
                                " tiles, and the sheet holds " + std::to_string(limit);
    for (const auto& [cost, owner] : Spending(screens).byOwner) {
        if (owner != nullptr)
            owner->where.fail(message + "; this takes the most, " + std::to_string(nearest(cost)));
    }
    throw std::runtime_error(message);
}

}  // namespace

TileSheet::TileSheet(std::vector<Screen>& screens, const tools::Palette& palette, int limit) {
    std::vector<Family> families = familiesOf(screens, palette);
    for (const int tolerance : Tolerances) {
        inParallel(families.size(), [&](size_t index) { families[index].share(tolerance); });
        tolerance_ = tolerance;
        tiles_.assign(1, {});
        tiles_[0].fill(backdropOf(palette));
        for (const Family& family : families) {
            std::vector<int> numbers;
            for (const Patch& tile : family.tiles) {
                while (givesLight(count()))
                    tiles_.emplace_back();
                numbers.push_back(count());
                tiles_.push_back(tile.colours);
            }
            for (const Demand& demand : family.demands) {
                for (Layer* layer : demand.layers)
                    layer->tile = numbers[demand.match];
            }
        }
        if (tolerance == 0) exactCount_ = count();
        if (count() <= limit) break;
    }
    if (count() > limit) failAsTooDear(screens, count(), limit);
    forLayers(screens, [&](Screen&, Layer& layer) {
        if (!givesLight(layer.tile)) layer.patch.colours = tiles_[layer.tile];
    });
}

tools::Picture TileSheet::picture() const {
    constexpr int Side = 16;
    const int highest = std::max(count() - 1, std::ranges::max(LightTiles, {}, &LightTile::number).number);
    tools::Picture sheet(Side * TileWidth, (highest / TilesPerBand + 1) * Side * TileHeight);
    for (int tile = 0; tile < count(); ++tile) {
        const int left = tile / Side % Side * TileWidth,
                  top = (tile / TilesPerBand * Side + tile % Side) * TileHeight;
        for (int i = 0; i < TileWidth * TileHeight; ++i)
            sheet.set(left + i % TileWidth, top + i / TileWidth, tiles_[tile][i]);
    }
    return sheet;
}

std::vector<uint8_t> roomsFile(const std::vector<Screen>& screens) {
    constexpr size_t LayerBytes = 4, CellBytes = LayersPerCell * LayerBytes,
                     BlockBytes = TileColumns * TileRows * CellBytes;
    std::vector<uint8_t> file(BlockBytes * ScreenGrid::Variants * ScreenGrid::ScreensPerVariant);
    for (const Screen& screen : screens) {
        for (const int block : screen.view.blocks) {
            for (size_t cell = 0; cell < screen.cells.size(); ++cell) {
                uint8_t* byte = &file[block * BlockBytes + cell * CellBytes];
                for (const Layer& layer : screen.cells[cell]) {
                    for (const int value : {layer.key.u, layer.key.v, layer.tile, layer.tile >> 8})
                        *byte++ = static_cast<uint8_t>(value);
                }
            }
        }
    }
    return file;
}

Spending::Spending(const std::vector<Screen>& screens) : byScreen(screens.size()) {
    std::map<int, int> uses;
    forLayers(screens, [&](const Screen&, const Layer& layer) { ++uses[layer.tile]; });
    std::map<const Placed*, double> costs;
    forLayers(screens, [&](const Screen& screen, const Layer& layer) {
        const double share = 1.0 / uses[layer.tile];
        byScreen[&screen - screens.data()] += share;
        costs[layer.owner] += share;
    });
    for (const auto& [owner, cost] : costs)
        byOwner.emplace_back(cost, owner);
    std::ranges::sort(byOwner, std::greater());
}

}  // namespace world
