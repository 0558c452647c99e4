/*
 * Picks one look for each cell of the grid and searches breadth first across the chosen areas. An
 * area's margin lets a step cross its border, after which the neighbour's area takes over.
 * Distances keeps the steps by x, y and storey, and so also tells the search where it has been.
 */
#include "world/plan/layout.h"

#include <queue>

namespace world {

std::optional<int> Distances::to(Point point, int storey) const {
    const int stored = storeys_[storey].at(point.x, point.y);
    return stored == 0 ? std::nullopt : std::optional(stored - 1);
}

void Distances::set(Spot spot, int steps) {
    storeys_[storeyAt(spot.height)].set(spot.x, spot.y, static_cast<uint16_t>(steps + 1));
}

Layout::Layout(const std::vector<Area>& areas, const Story& story) {
    for (const Area& area : areas) {
        const Area*& chosen = areas_[ScreenGrid::indexOf(area.view().cell)];
        const Story& its = area.view().story;
        // The wanted story wins, then the empty one, then whatever came first, as with the hidden
        // room, whose one look is at mirror 1.
        if (chosen == nullptr || its == story || (its == Story{} && chosen->view().story != story)) {
            chosen = &area;
        }
    }
}

const Area* Layout::areaAt(Spot spot) const {
    const ScreenGrid::Cell cell{spot.x / ScreenGrid::ScreenSize, spot.y / ScreenGrid::ScreenSize,
                                storeyAt(spot.height)};
    return ScreenGrid::contains(cell) ? areas_[ScreenGrid::indexOf(cell)] : nullptr;
}

Distances Layout::distancesFrom(Spot start) const {
    Distances distances;
    distances.set(start, 0);
    for (std::queue<Spot> open({start}); !open.empty(); open.pop()) {
        const Spot from = open.front();
        const Area* area = areaAt(from);
        if (area == nullptr) continue;
        for (const Facing facing : Compass) {
            if (!area->canStep(from, facing)) continue;
            const Point next = from.towards(facing);
            // An area's heights count from its base. Adding it gives the absolute height from
            // which the storey is worked out, so the search can change storey.
            const Spot to{next, area->base() + area->height(next)};
            // Each step costs one and the queue keeps its order, so the first distance set is the
            // shortest.
            if (distances.to(to)) continue;
            distances.set(to, *distances.to(from) + 1);
            open.push(to);
        }
    }
    return distances;
}

}  // namespace world
