#include "world/scenery/cover.h"

#include <bit>
#include <map>
#include <set>
#include <sstream>

#include "world/model/terrain.h"
#include "world/scenery/solid.h"

namespace world {
namespace {

/// A cell is looked at in this many points each way, as the picture has pixels along it.
constexpr int Samples = PixelsPerCell;
/// A cell is covered when at least this many of its points are under something that reads as an obstacle.
constexpr int GoodPart = Samples * Samples / 4;
/// What rises no higher than this above the floor is walked over: a drift of snow, a slab, a rug. A pit as
/// deep is not.
constexpr double Lowest = 1.5;
/// What begins as high as a man above the floor is walked under.
constexpr double Overhead = 9;
/// The height at which an impassable cell is painted.
constexpr double KneeHigh = 2;

using Mask = uint64_t;

std::string textOf(const tools::SourceLine& line) {
    return std::filesystem::path(line.file).filename().string() + ":" + std::to_string(line.number);
}

/// The plan of a shape: its box, or for a picture the square that its width spans about its foot.
Box planOf(const Shape& shape) {
    if (shape.form != Form::Picture) return shape.box;
    // A cell's diagonal is two cells' width of pixels across the picture.
    const double half = shape.drawing->width() / (4.0 * PixelsPerCell), high = shape.drawing->height() / 4.0;
    return {shape.box.low - Vec{half, half, 0}, shape.box.high + Vec{half, half, high}};
}

bool isWater(const Material* material) {
    return material != nullptr && material->pattern == Pattern::Ripples;
}

bool readsAsObstacle(const Shape& shape, double floor) {
    if (shape.form == Form::Decal) return false;
    // Water and ice are kept off however low they lie, and the hollow of a pond is lined with them.
    if (isWater(shape.material) && shape.role != Role::Paint) return true;
    // So is a pit.
    if (shape.role == Role::Carve) return shape.box.low.z <= floor - Lowest;
    if (shape.role != Role::Solid) return false;
    const Box plan = planOf(shape);
    return plan.high.z > floor + Lowest && plan.low.z < floor + Overhead;
}

bool isRound(const Shape& shape) {
    return shape.form == Form::Cylinder || shape.form == Form::Cone || shape.form == Form::Ball;
}

/// Whether a shape stands over a point of the plan: round ones fill the ellipse in their box, at their
/// widest.
bool standsOver(const Shape& shape, const Box& plan, Vec point) {
    if (point.x < plan.low.x || point.x > plan.high.x || point.y < plan.low.y || point.y > plan.high.y) {
        return false;
    }
    const Vec offset = point - plan.middle(), size = plan.size();
    const double across = 2 * offset.x / size.x, along = 2 * offset.y / size.y;
    if (isRound(shape)) return across * across + along * along <= 1;
    if (shape.form != Form::Prism) return true;
    const Vec outwards = slantOf(shape.facing);
    return across * outwards.x + along * outwards.y <= 0;
}

/// Which of a cell's points a shape stands over.
Mask footprintIn(const Shape& shape, int x, int y) {
    const Box plan = planOf(shape);
    Mask mask = 0;
    for (int i = 0; i < Samples * Samples; ++i) {
        const int across = i % Samples, along = i / Samples;
        const Vec point{x + (across + 0.5) / Samples, y + (along + 0.5) / Samples, 0};
        if (standsOver(shape, plan, point)) mask |= Mask{1} << i;
    }
    return mask;
}

/// What is drawn over each cell of one storey, at one moment of the story.
class Cover {
public:
    Cover(const Model& model, int storey, const Story& story,
          std::map<std::pair<const Shape*, int>, Mask>& masks)
        : model_(model), terrain_(model, storey, story), masks_(masks) {
        for (const Thing& thing : model.things) {
            if (!thing.isIn(storey, story)) continue;
            for (const Shape& shape : thing.shapes) {
                const Box plan = planOf(shape);
                Cells{floorOf(plan.low.x), floorOf(plan.low.y), floorOf(plan.high.x) + 1,
                      floorOf(plan.high.y) + 1}
                    .forEach([&](int x, int y) {
                        over_[{x, y}].push_back(&shape);
                    });
            }
        }
    }

    const Terrain& terrain() const { return terrain_; }

    Blocker at(int x, int y) {
        const Terrain::Cell cell = terrain_.at(x, y);
        if (cell.wall != nullptr || cell.ground == nullptr) return Blocker::Wall;
        if (isWater(cell.ground->material)) return Blocker::Thing;
        const double floor = cell.ground->height;
        const bool hinge = std::ranges::any_of(model_.leaves, [&](const Leaf& leaf) {
            return leaf.hinge.low.x <= x && leaf.hinge.high.x >= x + 1 && leaf.hinge.low.y <= y &&
                   leaf.hinge.high.y >= y + 1 && std::abs(leaf.hinge.low.z - floor) < 2;
        });
        if (hinge) return Blocker::Wall;
        const auto shapes = over_.find({x, y});
        if (shapes == over_.end()) return Blocker::Bare;
        Mask covered = 0;
        for (const Shape* shape : shapes->second) {
            if (!readsAsObstacle(*shape, floor)) continue;
            // A thin thing covers the cell on which it stands, and a rail or a line those that it crosses.
            const Box plan = planOf(*shape);
            const Vec middle = plan.middle();
            if (floorOf(middle.x) == x && floorOf(middle.y) == y) return Blocker::Thing;
            if (!isRound(*shape) &&
                ((plan.low.x <= x && plan.high.x >= x + 1 && middle.y >= y && middle.y < y + 1) ||
                 (plan.low.y <= y && plan.high.y >= y + 1 && middle.x >= x && middle.x < x + 1))) {
                return Blocker::Thing;
            }
            const auto [entry, isNew] = masks_.try_emplace({shape, x * 4096 + y});
            if (isNew) entry->second = footprintIn(*shape, x, y);
            covered |= entry->second;
        }
        return std::popcount(covered) >= GoodPart ? Blocker::Thing : Blocker::Bare;
    }

private:
    const Model& model_;
    const Terrain terrain_;
    std::map<std::pair<int, int>, std::vector<const Shape*>> over_;
    std::map<std::pair<const Shape*, int>, Mask>& masks_;
};

std::set<Story> allStories() {
    std::set<Story> stories;
    for (const View& view : allViews()) stories.insert(view.story);
    return stories;
}

}  // namespace

std::vector<BlockedCell> blockedCells(const Model& model, int storey, const Story& story, Cells within) {
    std::map<std::pair<const Shape*, int>, Mask> masks;
    Cover cover(model, storey, story, masks);
    std::vector<BlockedCell> cells;
    within.forEach([&](int x, int y) {
        const Terrain::Cell cell = cover.terrain().at(x, y);
        if (cell.ground == nullptr || (cell.wall == nullptr && cell.thing == nullptr)) return;
        const double floor = cell.ground->height - baseOf(storey);
        const double height = cell.height == Impassable ? floor + KneeHigh : cell.height;
        cells.push_back({x, y, height, cover.at(x, y)});
    });
    return cells;
}

std::vector<std::string> bareBlocks(const Model& model, const Walked& isWalked) {
    std::map<std::pair<const Shape*, int>, Mask> masks;
    // For each thing and line that blocks, the bare cells.
    std::map<std::pair<const Thing*, const Block*>, std::set<std::pair<int, int>>> bare;
    for (const Story& story : allStories()) {
        for (int storey = 0; storey < ScreenGrid::Floors; ++storey) {
            Cover cover(model, storey, story, masks);
            for (const Thing& thing : model.things) {
                if (!thing.isIn(storey, story)) continue;
                for (const Block& block : thing.blocks) {
                    block.cells.forEach([&](int x, int y) {
                        if (isWalked(storey, x, y) && cover.at(x, y) == Blocker::Bare) {
                            bare[{&thing, &block}].insert({x, y});
                        }
                    });
                }
            }
        }
    }
    std::vector<std::string> faults;
    for (const auto& [blocker, cells] : bare) {
        const auto& [thing, block] = blocker;
        std::ostringstream line;
        line << textOf(thing->where) << ": ";
        if (thing->shapes.empty()) {
            line << "this block stands on open floor";
        } else {
            line << thing->name << " blocks more than it covers";
            if (block->where.number != thing->where.number || block->where.file != thing->where.file) {
                line << " (its block at " << textOf(block->where) << ")";
            }
        }
        line << ": nothing that reads as an obstacle is drawn over";
        for (const auto& [x, y] : cells) line << " (" << x << ", " << y << ")";
        faults.push_back(line.str());
    }
    return faults;
}

}  // namespace world
