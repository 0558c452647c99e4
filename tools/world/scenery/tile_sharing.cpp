#include "world/scenery/tile_sharing.h"

#include <queue>
#include <set>
#include <utility>

#include "world/scenery/parallel.h"

namespace world {
namespace {

using Cell = std::vector<Layer>;

constexpr int ColourCount = 256;

template <typename Weights>
int freePixels(const Weights& weights) {
    return static_cast<int>(std::ranges::count(weights, 0));
}

void dropUnused(std::vector<Tile>& tiles) {
    std::erase_if(tiles, [](const Tile& tile) { return tile.layers.empty(); });
}

/// Tiles that can be looked up by the colour of any pixel that matters in them.
class TileIndex {
public:
    void add(Layer& layer) {
        Tile wanted{layer.patch.colours, {}, {&layer}};
        std::ranges::copy(layer.patch.prominence, wanted.weights.begin());
        if (Tile* const tile = find(layer.patch)) return tile->absorb(std::move(wanted));
        for (int i = 0; i < TilePixels; ++i) {
            if (wanted.weights[i] > 0) having(i, wanted.colours[i]).push_back(static_cast<int>(tiles.size()));
        }
        tiles.push_back(std::move(wanted));
    }

    std::vector<Tile> tiles;

private:
    std::vector<int>& having(int pixel, tools::Colour colour) { return lists_[pixel * ColourCount + colour]; }

    Tile* find(const Patch& patch) {
        const std::vector<int>* fewest = nullptr;
        for (int i = 0; i < TilePixels; ++i) {
            const std::vector<int>& list = having(i, patch.colours[i]);
            if (patch.prominence[i] > 0 && (fewest == nullptr || list.size() < fewest->size())) {
                fewest = &list;
            }
        }
        const auto found = std::ranges::find_if(*fewest, [&](int index) {
            const Tile& tile = tiles[index];
            for (int i = 0; i < TilePixels; ++i) {
                if (patch.prominence[i] > 0 &&
                    (tile.colours[i] != patch.colours[i] || tile.weights[i] == 0)) {
                    return false;
                }
            }
            return true;
        });
        return found == fewest->end() ? nullptr : &tiles[*found];
    }

    std::vector<std::vector<int>> lists_{TilePixels * ColourCount};
};

/// Cells that are alike count as one here, since what is done to one is done to all.
class Joiner {
public:
    explicit Joiner(std::vector<Screen>& screens) {
        const std::vector<Tile> tiles = tilesOf(screens);
        std::map<const Layer*, size_t> tileOf;
        for (size_t i = 0; i < tiles.size(); ++i) {
            for (const Layer* layer : tiles[i].layers) tileOf[layer] = i;
        }
        std::map<std::vector<Level>, std::vector<Cell*>> alike;
        for (Screen& screen : screens) {
            for (Cell& cell : screen.cells) {
                std::vector<Level> levels;
                for (const Layer& layer : cell) {
                    if (!layer.isLight()) levels.push_back({tileOf[&layer], layer.canSink});
                }
                alike[levels].push_back(&cell);
            }
        }
        stacksOfTile_.resize(tiles.size());
        for (const auto& [levels, cells] : alike) {
            for (const Level& level : levels) stacksOfTile_[level.tile].insert(stacks_.size());
            stacks_.push_back({levels, cells});
        }
    }

    /// A tile is saved when, in every stack that has it, a neighbour that is needed only there can take it
    /// in.
    void saveTiles() {
        for (size_t tile = stacksOfTile_.size(); tile-- > 0;) {
            std::set<size_t>& stacks = stacksOfTile_[tile];
            if (!std::ranges::all_of(stacks, [&](size_t each) { return seamOf(stacks_[each], tile) > 0; })) {
                continue;
            }
            for (const size_t each : std::exchange(stacks, {})) {
                closeSeam(stacks_[each], seamOf(stacks_[each], tile), tile);
            }
        }
    }

    /// A tile that is needed only once may as well show what lies under it too.
    void fillOwnTiles() {
        for (Stack& stack : stacks_) {
            for (size_t i = stack.levels.size(); i-- > 1;) {
                if (stack.levels[i].canSink && stacksOfTile_[stack.levels[i].tile].size() == 1) {
                    closeSeam(stack, i, stack.levels[i - 1].tile);
                }
            }
        }
    }

private:
    struct Level {
        size_t tile;
        bool canSink;

        auto operator<=>(const Level&) const = default;
    };
    struct Stack {
        std::vector<Level> levels;
        std::vector<Cell*> cells;
    };

    /// The upper of two layers that can be joined, one with `tile` and one with a tile of its own; or 0.
    size_t seamOf(const Stack& stack, size_t tile) const {
        for (size_t i = 1; i < stack.levels.size(); ++i) {
            const size_t lower = stack.levels[i - 1].tile, upper = stack.levels[i].tile;
            if (stack.levels[i].canSink && (lower == tile) != (upper == tile) &&
                stacksOfTile_[lower == tile ? upper : lower].size() == 1) {
                return i;
            }
        }
        return 0;
    }

    /// Joins a layer to the one below. Of their two tiles, the stack no longer needs `tile`.
    void closeSeam(Stack& stack, size_t upper, size_t tile) {
        const auto seam = static_cast<ptrdiff_t>(upper);
        for (Cell* cell : stack.cells) {
            (*cell)[seam - 1].patch.overlay((*cell)[seam].patch);
            cell->erase(cell->begin() + seam);
        }
        Level& lower = stack.levels[seam - 1];
        if (lower.tile == tile) lower.tile = stack.levels[seam].tile;
        stack.levels.erase(stack.levels.begin() + seam);
    }

    std::vector<Stack> stacks_;
    std::vector<std::set<size_t>> stacksOfTile_;
};

bool agree(const Tile& a, const Tile& b) {
    for (int i = 0; i < TilePixels; ++i) {
        if (a.colours[i] != b.colours[i] && a.weights[i] > 0 && b.weights[i] > 0) return false;
    }
    return true;
}

int mainRampOf(const Tile& tile, const tools::Palette& palette) {
    std::array<int, ColourCount> counts{};
    for (int i = 0; i < TilePixels; ++i) {
        counts[palette.shifted(tile.colours[i], -ColourCount)] +=
            tile.weights[i] > 0 && tile.colours[i] != tools::Clear;
    }
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

class Merger {
public:
    /// The flaw of one pixel of a screen's own floor that is about a shade off.
    static constexpr int64_t UnitFlaw = Prominence::Building * 9 * 30 * 30;
    static constexpr int64_t PlainFlaw = 40 * UnitFlaw;

    Merger(std::vector<Tile>& tiles, const tools::Palette& palette)
        : tiles_(tiles), contrasts_(ColourCount * ColourCount, PlainFlaw), families_(ColourCount) {
        const std::vector<tools::Rgba>& colours = palette.colours();
        for (size_t a = 1; a < colours.size(); ++a) {
            for (size_t b = 1; b < colours.size(); ++b) {
                contrasts_[a * ColourCount + b] = contrastOf(colours[a], colours[b]);
            }
        }
        contrasts_[tools::Clear] = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            familyOf_.push_back(mainRampOf(tiles[i], palette));
            families_[familyOf_[i]].push_back(i);
        }
    }

    /// Returns the worst flaw.
    int64_t remove(size_t count) {
        std::vector<Swap> swaps(tiles_.size());
        inParallel(swaps.size(), [&](size_t tile) { swaps[tile] = bestSwapOf(tile); });
        std::priority_queue queue(std::greater<Swap>(), std::move(swaps));
        int64_t worst = 0;
        while (count > 0 && !queue.empty() && queue.top().flaw < PlainFlaw) {
            const auto [flaw, tile, like] = queue.top();
            queue.pop();
            // Either may have absorbed another since, or the like may be gone.
            if (tiles_[like].layers.empty() || flawOf(tiles_[tile], tiles_[like], PlainFlaw) > flaw) {
                queue.push(bestSwapOf(tile));
                continue;
            }
            tiles_[like].absorb(std::move(tiles_[tile]));
            worst = std::max(worst, flaw);
            --count;
        }
        return worst;
    }

private:
    struct Swap {
        int64_t flaw = PlainFlaw;
        size_t tile = 0, like = 0;

        auto operator<=>(const Swap&) const = default;
    };

    /// Squared, so that one pixel that is far off counts for more than many that are nearly right.
    static int contrastOf(tools::Rgba a, tools::Rgba b) {
        const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
        return 3 * red * red + 4 * green * green + 2 * blue * blue;
    }

    /// How noticeable it is when `like` is shown for `tile`. Stops counting at `bound`.
    int64_t flawOf(const Tile& tile, const Tile& like, int64_t bound) const {
        int64_t flaw = 0;
        for (int i = 0; i < TilePixels && flaw < bound; ++i) {
            const int64_t weight = like.weights[i] > 0 ? tile.weights[i] : 0;
            flaw += weight * contrasts_[tile.colours[i] * ColourCount + like.colours[i]];
        }
        return flaw;
    }

    Swap bestSwapOf(size_t tile) const {
        Swap best;
        for (const size_t like : families_[familyOf_[tile]]) {
            if (like == tile || tiles_[like].layers.empty()) continue;
            const int64_t flaw = flawOf(tiles_[tile], tiles_[like], best.flaw);
            if (flaw < best.flaw) best = {flaw, tile, like};
        }
        return best;
    }

    std::vector<Tile>& tiles_;
    /// Between each two colours. Between a colour and none it is always too much.
    std::vector<int> contrasts_;
    /// Only tiles of mainly the same ramp are compared.
    std::vector<std::vector<size_t>> families_;
    std::vector<int> familyOf_;
};

}  // namespace

void Tile::absorb(Tile&& other) {
    for (int i = 0; i < TilePixels; ++i) {
        if (weights[i] == 0) colours[i] = other.colours[i];
        weights[i] += other.weights[i];
    }
    layers.insert(layers.end(), other.layers.begin(), other.layers.end());
    other.layers.clear();
}

void joinRareLayers(std::vector<Screen>& screens) {
    Joiner joiner(screens);
    joiner.saveTiles();
    joiner.fillOwnTiles();
}

std::vector<Tile> tilesOf(std::vector<Screen>& screens) {
    // The fullest come first, so that the others can be found in them.
    std::array<std::vector<Layer*>, TilePixels> byFreePixels;
    forLayers(screens, [&](Screen&, Layer& layer) {
        if (!layer.isLight()) byFreePixels.at(freePixels(layer.patch.prominence)).push_back(&layer);
    });
    TileIndex index;
    for (const std::vector<Layer*>& layers : byFreePixels) {
        for (Layer* layer : layers) index.add(*layer);
    }
    return std::move(index.tiles);
}

void packFragments(std::vector<Tile>& tiles) {
    std::vector<Tile*> open;
    for (Tile& tile : tiles) {
        if (freePixels(tile.weights) == 0) continue;
        const auto host = std::ranges::find_if(open, [&](const Tile* each) { return agree(*each, tile); });
        if (host == open.end()) {
            open.push_back(&tile);
        } else {
            (*host)->absorb(std::move(tile));
        }
    }
    dropUnused(tiles);
}

int mergeAlike(std::vector<Tile>& tiles, size_t count, const tools::Palette& palette) {
    if (tiles.size() <= count) return 0;
    const int64_t worst = Merger(tiles, palette).remove(tiles.size() - count);
    dropUnused(tiles);
    return static_cast<int>((worst + Merger::UnitFlaw - 1) / Merger::UnitFlaw);
}

}  // namespace world
