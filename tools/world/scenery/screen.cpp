/*
 * Turns a painted view into the stacks of layers from which the game redraws scenery over a
 * character. A Screen stages and paints its view, gives lights to cells, and has a Cutter split
 * each cell. The cutter groups the cell's pixels by the solid they show, merges groups until they
 * fit the layer limit, and sorts them to suit the game's rule, by which redrawing starts at the
 * first layer that covers someone and goes on to the top. The finished layers are then measured
 * against the painting by that same rule.
 */
#include "world/scenery/screen.h"

#include <bitset>

#include "world/scenery/parallel.h"

namespace world {
namespace {

constexpr size_t MostLights = 8;
constexpr int HighestKey = 127;
/// A leaf stays where it is, so one wrong pixel of it shows as much as this many of someone who walks by.
constexpr size_t LeafWeight = 8;
constexpr Cells WholeView{0, 0, ViewWidth, ViewHeight};

using Mask = std::bitset<TilePixels>;

// The 0.001 keeps a point that arithmetic left just under a cell's edge in the cell it belongs to:
// 4.9995 gives 5, while 4.99 still gives 4. Points beyond the range take the key at its end, 0 or
// 127.
DepthKey keyOf(Vec point) {
    const auto key = [](double value) { return std::clamp(floorOf(value + 0.001), 0, HighestKey); };
    return {key(point.x), key(point.y)};
}

// Each axis is taken by itself, so the result may be neither key: (9, 4) and (6, 7) give (6, 4).
DepthKey lower(DepthKey a, DepthKey b) {
    return {std::min(a.u, b.u), std::min(a.v, b.v)};
}

uint8_t prominenceOf(const Sample& sample) {
    constexpr double Fringe = 2;
    if (sample.drawn) return Prominence::Drawing;
    if (sample.solid == nullptr) return Prominence::Building;
    const uint8_t near = sample.dim                          ? Prominence::Dim
                         : sample.solid->kind == Kind::Thing ? Prominence::Thing
                                                             : Prominence::Building;
    // At 3 cells from the block a thing counts 4 instead of 8, and a dim part 6 instead of 12.
    // Drawn pixels and those without a solid have returned above and are not halved.
    return distanceFromBlock(sample.point) > Fringe ? near / 2 : near;
}

/// Pixels of one cell that go into the same layer.
struct Group {
    const Solid* solid = nullptr;
    Mask pixels;
    DepthKey key{HighestKey, HighestKey};
    /// The key of its solids' far corner.
    DepthKey least = key;

    void add(const Group& other) {
        // Must come before the masks are joined, while the two sizes can still be compared. On a
        // tie the group keeps its own solid.
        if (other.pixels.count() > pixels.count()) solid = other.solid;
        pixels |= other.pixels;
        key = lower(key, other.key);
        least = lower(least, other.least);
    }
};

/// Splits one cell of a painting into layers.
class Cutter {
public:
    Cutter(const Painting& painting, int column, int row, const std::vector<Figure>& figures,
           const std::vector<Leaf>& leaves)
        : painting_(painting), left_(column * TileWidth), top_(row * TileHeight) {
        for (const Figure& figure : figures) notePasserBy(figure, 1);
        for (const Leaf& leaf : leaves) notePasserBy(LeafFigure(leaf), LeafWeight);
        forPixels([&](int index, int x, int y) { notePixel(index, painting.at(x, y)); });
    }

    /// Parts of one thing share a layer unless someone can stand between them, and different things do
    /// not unless they must: a barrel's tile then serves on any floor.
    std::vector<Layer> layers(size_t most) {
        // Each call merges one pair, so the body is empty. While there are too many groups the
        // merge is forced; after that it goes on only as long as related groups can be joined at
        // next to no loss.
        while (mergeCheapestPair(groups_.size() > most)) {
        }
        // Relaxing changes the keys by which the groups are sorted next, so it has to come first.
        for (Group& group : groups_) relax(group);
        std::ranges::stable_sort(groups_, {}, [&](const Group& group) {
            return std::pair(coveredCount(group), group.key.u + group.key.v);
        });
        // A coat that is peeled off lands just above its base, so the next round visits it and may
        // split it again while there is room.
        for (size_t i = 0; i < groups_.size() && groups_.size() < most; ++i) peel(i);
        std::vector<Layer> result(groups_.size());
        Mask above;
        // Going from the top down, `above` holds just the pixels of higher layers when a layer is
        // made. canSink needs the layer's own pixels in it too, because redrawing that starts here
        // shows them as well.
        for (size_t i = groups_.size(); i-- > 0;) {
            result[i] = layerOf(groups_[i], above);
            above |= groups_[i].pixels;
            result[i].canSink = i > 0 && canSink(i, above);
        }
        return result;
    }

private:
    // A figure or a door's leaf, as far as it concerns this one cell.
    struct PasserBy {
        Vec spot;
        /// His pixels that the scenery should cover.
        Mask hidden;
        size_t weight = 1;
    };

    template <typename Visit>
    void forPixels(Visit visit) const {
        for (int index = 0; index < TilePixels; ++index) {
            visit(index, left_ + index % TileWidth, top_ + index / TileWidth);
        }
    }

    template <typename Outline>
    void notePasserBy(const Outline& figure, size_t weight) {
        if (figure.pixels().within({left_, top_, left_ + TileWidth, top_ + TileHeight}).empty()) return;
        Mask hidden;
        forPixels([&](int index, int x, int y) {
            hidden[index] = figure.fills(x, y) && figure.isBehind(painting_.at(x, y));
        });
        // Whoever has nothing to hide in this cell is dropped, and so has no say in merging,
        // relaxing or sorting.
        if (hidden.any()) passersBy_.push_back({figure.spot(), hidden, weight});
    }

    void notePixel(int index, const Sample& sample) {
        // Such a pixel joins no group and comes out Clear in every layer of the cell.
        if (sample.solid == nullptr) return;
        const Solid& solid = *sample.solid;
        const DepthKey key = keyOf(sample.point);
        // The last member limits how far relax may lower the key: to the default key for ground,
        // and for anything else to the low corner of its box.
        const Group pixel{&solid, Mask().set(index), key,
                          solid.kind == Kind::Ground ? DepthKey{} : lower(key, keyOf(solid.shape.box.low))};
        // A wall may be seen twice in a cell, through its own doorway.
        const auto group = std::ranges::find_if(groups_, [&](const Group& each) {
            // A pixel joins if its key's sum is less than 4 away from the group's, which sinks as
            // pixels join. With a group at (10, 6), a pixel at (8, 5) joins, 13 against 16, but
            // one at (7, 5) starts a second group.
            return each.solid == sample.solid &&
                   std::abs(each.key.u + each.key.v - pixel.key.u - pixel.key.v) < 4;
        });
        if (group == groups_.end()) {
            groups_.push_back(pixel);
        } else {
            group->add(pixel);
        }
    }

    /// Over all the passers-by, the pixels that a group rightly covers.
    size_t rightlyCovered(const Group& group) const {
        size_t count = 0;
        for (const PasserBy& each : passersBy_) {
            count += group.key.covers(each.spot) ? each.weight * (each.hidden & group.pixels).count() : 0;
        }
        return count;
    }

    /// Lowers a group's keys as far as the passers-by allow. A door's leaf is several cells long and has the
    /// keys of its hinge, so the floor and the wall further along must not count as being in front of it.
    void relax(Group& group) const {
        const size_t needed = rightlyCovered(group);
        // The axis with more room goes first, and the other is tried with that one already
        // lowered. A u of 20 with a least of 12 starts again at 12 and rises by 1 until the count
        // is back to `needed`, stopping at 20 at the latest.
        const bool longInU = group.key.u - group.least.u >= group.key.v - group.least.v;
        for (int DepthKey::*axis :
             {longInU ? &DepthKey::u : &DepthKey::v, longInU ? &DepthKey::v : &DepthKey::u}) {
            const int highest = group.key.*axis;
            group.key.*axis = group.least.*axis;
            while (group.key.*axis < highest && rightlyCovered(group) < needed) ++(group.key.*axis);
        }
    }

    // Counts heads, not pixels: weight and overlap play no part here, unlike in rightlyCovered.
    size_t coveredCount(const Group& group) const {
        return std::ranges::count_if(passersBy_,
                                     [&](const PasserBy& each) { return group.key.covers(each.spot); });
    }

    // All ground shares the null owner and so belongs together. So do any two walls, whatever
    // their owners.
    static bool belongTogether(const Solid& a, const Solid& b) {
        return a.owner == b.owner || (a.kind == Kind::Wall && b.kind == Kind::Wall);
    }

    // Joins the pair whose union loses the fewest rightly covered pixels, and tells whether there
    // was one. Unforced, it looks only at groups that belong together and accepts a loss below 6.
    // Forced, it accepts any pair, but strangers pay 6 more, and 1 for every 16 pixels of the
    // union: with 32 pixels and no loss they cost 8, so a related pair that loses 7 goes first.
    bool mergeCheapestPair(bool forced) {
        constexpr size_t Negligible = 6;
        size_t cheapest = forced ? SIZE_MAX : Negligible, first = 0, second = 0;
        std::vector<size_t> covered;
        for (const Group& group : groups_) covered.push_back(rightlyCovered(group));
        for (size_t i = 0; i < groups_.size() && cheapest > 0; ++i) {
            for (size_t j = i + 1; j < groups_.size(); ++j) {
                const bool together = belongTogether(*groups_[i].solid, *groups_[j].solid);
                if (!together && !forced) continue;
                Group both = groups_[i];
                both.add(groups_[j]);
                const size_t cost = covered[i] + covered[j] - rightlyCovered(both) +
                                    (together ? 0 : Negligible + both.pixels.count() / 16);
                if (cost >= cheapest) continue;
                cheapest = cost;
                first = i;
                second = j;
            }
        }
        // In any pair found `second` is at least 1, so 0 means none. Erasing the later of the two
        // leaves `first` valid.
        if (second == 0) return false;
        groups_[first].add(groups_[second]);
        groups_.erase(groups_.begin() + static_cast<ptrdiff_t>(second));
        return true;
    }

    /// Gives what lies on a floor or a wall a layer of its own, in which it may serve on others too.
    void peel(size_t group) {
        // `base` refers into the list, while `coats` is a copy with the same solid and keys, so
        // both halves cover the same people.
        Group &base = groups_[group], coats = base;
        if (base.solid->kind == Kind::Thing) return;
        std::map<int, Mask> byCoat;
        forPixels([&](int index, int x, int y) {
            if (base.pixels[index]) byCoat[painting_.at(x, y).coat].set(index);
        });
        // The map is sorted, so the lowest coat stays below. A group has at least one pixel, so
        // the map is not empty.
        base.pixels = byCoat.begin()->second;
        coats.pixels &= ~base.pixels;
        // The insertion may move the groups in memory, so `base` must not be used after it.
        if (coats.pixels.any()) groups_.insert(groups_.begin() + static_cast<ptrdiff_t>(group) + 1, coats);
    }

    /// Whether all those for whom a group starts the redrawing of `pixels` are served by the one below too.
    bool canSink(size_t group, const Mask& pixels) const {
        return std::ranges::none_of(passersBy_, [&](const PasserBy& each) {
            return groups_[group].key.covers(each.spot) && !groups_[group - 1].key.covers(each.spot) &&
                   (each.hidden & pixels).any();
        });
    }

    Layer layerOf(const Group& group, const Mask& above) const {
        Layer layer{group.key, {}, group.solid->owner};
        forPixels([&](int index, int x, int y) {
            const Sample sample = painting_.at(x, y);
            layer.patch.colours[index] = group.pixels[index] ? sample.colour : tools::Clear;
            // A Clear pixel keeps its prominence unless a higher layer covers it, because a colour
            // there would hide what should show from below.
            layer.patch.prominence[index] = above[index] ? Prominence::Covered : prominenceOf(sample);
        });
        return layer;
    }

    const Painting& painting_;
    int left_, top_;
    std::vector<PasserBy> passersBy_;
    std::vector<Group> groups_;
};

/// The lights in sight, the screen's own first. Those of its neighbours get the slots that are left.
std::vector<Light> visibleLights(const Stage& stage, const Painting& painting, const View& view) {
    std::vector<Light> lights = stage.lights;
    std::erase_if(lights, [&](const Light& light) {
        const int x = floorOf(pixelX(light.point)), y = floorOf(pixelY(light.point));
        const Sample shown = painting.at(x, y);
        return !painting.contains(x, y) ||
               (shown.point.z > light.point.z + 2 && shown.solid->kind != Kind::Thing);
    });
    // Lights within the block have distance 0 and come first, in their old order. If the one at
    // index 8 has distance 0 too, the screen has at least nine of its own; otherwise only lights
    // from outside the block are cut off.
    std::ranges::stable_sort(lights, {}, [](const Light& light) { return distanceFromBlock(light.point); });
    if (lights.size() <= MostLights) return lights;
    if (distanceFromBlock(lights[MostLights].point) == 0) {
        lights[MostLights].owner->where.fail("a ninth light on screen " + view.name());
    }
    lights.resize(MostLights);
    return lights;
}

/// Gives each light the cell and the light tile whose halo is nearest to its flame.
std::map<int, LightTile> placeLights(const std::vector<Light>& lights) {
    // A cell serves one light, and each light takes the best cell still free, so those nearest to
    // the block choose first.
    std::map<int, LightTile> tileOfCell;
    for (const Light& light : lights) {
        double least = Far;
        std::pair<int, LightTile> best{};
        for (int cell = 0; cell < TileColumns * TileRows; ++cell) {
            for (const LightTile& tile : LightTiles) {
                const int x = cell % TileColumns * TileWidth + tile.x,
                          y = cell / TileColumns * TileHeight + tile.y;
                const double miss = std::hypot(x - pixelX(light.point), y - pixelY(light.point));
                // To the game, a halo at x 0 is no halo.
                if (x == 0 || miss >= least || tileOfCell.contains(cell)) continue;
                least = miss;
                best = {cell, tile};
            }
        }
        tileOfCell.insert(best);
    }
    return tileOfCell;
}

Occlusion measure(const Screen& screen, const Painting& painting) {
    Occlusion result;
    for (const Vec spot : screen.spots) {
        const Figure figure(spot);
        bool shows = false;
        figure.pixels().forEach([&](int x, int y) {
            if (!figure.fills(x, y) || !painting.contains(x, y)) return;
            const bool covered = screen.covers(spot, x, y);
            ++result.pixels;
            // Both mistakes count: scenery drawn over him where he is in front, and scenery
            // missing where he is behind.
            result.wrongPixels += covered != figure.isBehind(painting.at(x, y));
            shows |= !covered;
        });
        if (!shows) result.hiddenSpots.push_back(spot);
    }
    return result;
}

int indexInTile(int x, int y) {
    return y % TileHeight * TileWidth + x % TileWidth;
}

}  // namespace

// A Clear pixel above changes nothing, so a stack has to be taken in from the bottom up.
void Patch::overlay(const Patch& upper) {
    for (int i = 0; i < TilePixels; ++i) {
        if (upper.colours[i] == tools::Clear) continue;
        colours[i] = upper.colours[i];
        prominence[i] = upper.prominence[i];
    }
}

bool Layer::isLight() const {
    return givesLight(tile);
}

Screen::Screen(const Model& model, const View& shown) : view(shown) {
    const Stage stage(model, view);
    const Painting painting = paint(stage, model.palette);
    spots = stage.ownSpots;
    std::vector<Figure> figures(spots.begin(), spots.end());
    for (const Vec spot : stage.otherSpots) {
        if (distanceFromBlock(spot) <= Projection::Margin) figures.emplace_back(spot);
    }
    const std::map<int, LightTile> lights = placeLights(visibleLights(stage, painting, view));
    // cellAt looks a cell up at row * TileColumns + column, so they must be pushed row by row.
    Cells{0, 0, TileColumns, TileRows}.forEach([&](int column, int row) {
        const auto light = lights.find(row * TileColumns + column);
        const bool lit = light != lights.end();
        // The lights have to be placed by now: a light takes one layer of its cell, which leaves
        // the cutter one fewer. Its layer then goes on top.
        cells.push_back(Cutter(painting, column, row, figures, stage.leaves).layers(LayersPerCell - lit));
        if (!lit) return;
        cells.back().push_back({.key = {}, .patch = {}, .tile = light->second.number});
        halos.emplace_back(column * TileWidth + light->second.x, row * TileHeight + light->second.y);
    });
    // Comes last because it calls covers, which reads the finished cells.
    occlusion = measure(*this, painting);
}

bool Screen::covers(Vec spot, int x, int y) const {
    // Once a layer covers the spot, those above it are redrawn whatever their own keys say. If
    // only the middle one of three layers covers him, its pixels and those of the top layer hide
    // him, but not those of the bottom one.
    bool redrawing = false;
    for (const Layer& layer : cellAt(x, y)) {
        redrawing |= layer.key.covers(spot);
        if (redrawing && layer.patch.colours[indexInTile(x, y)] != tools::Clear) return true;
    }
    return false;
}

tools::Picture Screen::picture() const {
    tools::Picture result(ViewWidth, ViewHeight);
    WholeView.forEach([&](int x, int y) {
        for (const Layer& layer : cellAt(x, y)) {
            if (const tools::Colour colour = layer.patch.colours[indexInTile(x, y)]) result.set(x, y, colour);
        }
    });
    return result;
}

std::vector<Screen> makeScreens(const Model& model, const std::vector<View>& views) {
    // Each task writes to its own slot, which keeps the screens in the order of `views` whichever
    // is finished first. Screen has no default constructor, hence the optional.
    std::vector<std::optional<Screen>> made(views.size());
    inParallel(views.size(), [&](size_t index) { made[index].emplace(model, views[index]); });
    std::vector<Screen> screens;
    for (std::optional<Screen>& screen : made) screens.push_back(std::move(*screen));
    return screens;
}

}  // namespace world
