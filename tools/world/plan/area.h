#pragma once

#include <functional>
#include <set>

#include "game/engine/map_format.h"
#include "world/model/terrain.h"

namespace world {

/// Where a character stands: the corner between the cells (x-1..x, y-1..y).
struct Point {
    int x = 0, y = 0;

    Point towards(Facing facing, int cells = 1) const {
        const Vec step = stepTowards(facing) * cells;
        return {x + nearest(step.x), y + nearest(step.y)};
    }
    Cells footprint() const { return {x - 1, y - 1, x + 1, y + 1}; }
    bool isWithin(int distance, Point other) const {
        return std::abs(x - other.x) <= distance && std::abs(y - other.y) <= distance;
    }
    auto operator<=>(const Point&) const = default;
};

using Points = std::set<Point>;

constexpr Facing Compass[] = {East, North, West, South};

using MapFormat::FootOfFlight;
using MapFormat::Stance;
using MapFormat::TopOfFlight;

constexpr int storeyAt(int height) {
    return MapFormat::floorIndexOf(MapFormat::floorBaseOf(height));
}

/// One look of one screen as the engine's route search sees it: the screen's cells and a margin.
/// Everything is asked for in world coordinates.
class Area {
public:
    static constexpr int Margin = MapFormat::AreaMargin;
    static constexpr int Size = MapFormat::AreaSize;

    Area(View view, const Terrain& terrain);

    const View& view() const { return view_; }
    int base() const { return baseOf(view_.cell.floor); }
    /// The block of the heights file.
    const std::vector<uint8_t>& bytes() const { return heights_.pixels(); }

    Terrain::Cell cell(Point at) const { return cells_.at(at.x - left_, at.y - top_); }
    /// Above the storey's base.
    int height(Point at) const;
    /// Whether someone at that point is on this screen, and not in its margin.
    bool owns(Point at) const;
    Stance stance(Point at) const;
    bool canStep(Point from, Facing facing) const;
    /// Every point to which a search gets from `start` over points that `allowed` accepts.
    Points flood(Point start, const std::function<bool(Point)>& allowed) const;

private:
    void cutOffFlights();

    View view_;
    int left_, top_;
    tools::Raster<Terrain::Cell> cells_{Size, Size};
    tools::Raster<uint8_t> heights_{Size, Size};
};

/// An area for every look of every screen.
std::vector<Area> allAreas(const Model& model);

}  // namespace world
