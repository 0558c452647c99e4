/*
 * Cuts a window with a margin out of a storey's terrain and answers where one can stand and step
 * in it. cells_ keeps what the terrain holds, while heights_ is a copy that cutOffFlights alters,
 * so the two can differ beyond a flight. The search in flood rests on canStep, which rests on
 * stance and height.
 */
#include "world/plan/area.h"

namespace world {

Area::Area(View view, const Terrain& terrain)
    : view_(std::move(view)), left_(view_.originX() - Margin), top_(view_.originY() - Margin) {
    Cells{0, 0, Size, Size}.forEach([&](int x, int y) {
        const Terrain::Cell cell = terrain.at(left_ + x, top_ + y);
        cells_.set(x, y, cell);
        heights_.set(x, y, static_cast<uint8_t>(cell.height));
    });
    cutOffFlights();
}

/// To the search a wall is only a floor at 15, so from a step at 14 it would plan short cuts over the tops of
/// the walls. The cell after that step gets a height to which nothing leads.
void Area::cutOffFlights() {
    // Three below the last step and two below the one before it, while canStep allows a difference
    // of one.
    constexpr int Gap = TopOfFlight - 2;
    Cells{0, 0, Size, Size}.forEach([&](int x, int y) {
        for (const Facing facing : Compass) {
            const Point last = Point{x, y}.towards(facing), before = last.towards(facing);
            if (heights_.at(x, y) == Impassable && heights_.at(last.x, last.y) == TopOfFlight + 1 &&
                heights_.at(before.x, before.y) == TopOfFlight) {
                heights_.set(x, y, Gap);
            }
        }
    });
}

int Area::height(Point at) const {
    const int x = at.x - left_, y = at.y - top_;
    return heights_.contains(x, y) ? heights_.at(x, y) : Impassable;
}

bool Area::owns(Point at) const {
    return at.x / ScreenGrid::ScreenSize == view_.cell.column &&
           at.y / ScreenGrid::ScreenSize == view_.cell.row;
}

Stance Area::stance(Point at) const {
    const int x = at.x - left_, y = at.y - top_;
    // The cells to the left and above are read too, and refusing the rim keeps flood inside the
    // window.
    if (x < 1 || y < 1 || x >= Size - 1 || y >= Size - 1) return Stance::None;
    return MapFormat::stanceOn(height(at), height({at.x - 1, at.y}), height({at.x, at.y - 1}),
                               height({at.x - 1, at.y - 1}));
}

bool Area::canStep(Point from, Facing facing) const {
    const Point to = from.towards(facing);
    // Only the goal is tested for a stance. From height 3 one gets to 2, 3 or 4.
    return stance(to) != Stance::None && std::abs(height(to) - height(from)) <= 1;
}

Points Area::flood(Point start, const std::function<bool(Point)>& allowed) const {
    Points found{start};
    std::vector<Point> open{start};
    while (!open.empty()) {
        const Point from = open.back();
        open.pop_back();
        for (const Facing facing : Compass) {
            const Point to = from.towards(facing);
            // insert tells whether the point is new, so each is opened once and the search ends.
            // `start` is in the result untested.
            if (canStep(from, facing) && allowed(to) && found.insert(to).second) open.push_back(to);
        }
    }
    return found;
}

std::vector<Area> allAreas(const Model& model) {
    std::map<std::pair<int, Story>, std::vector<View>> alike;
    // Looks of one floor at the same moment share a Terrain, which is then built once for all of
    // them.
    for (const View& view : allViews()) alike[{view.cell.floor, view.story}].push_back(view);

    std::vector<Area> areas;
    for (const auto& [moment, views] : alike) {
        const Terrain terrain(model, moment.first, moment.second);
        for (const View& view : views) areas.emplace_back(view, terrain);
    }
    return areas;
}

}  // namespace world
