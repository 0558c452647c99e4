#pragma once

#include <array>

#include "world/plan/landmarks.h"

namespace world {

/// How many steps it takes to each spot of the monastery.
class Distances {
public:
    /// None where nobody gets.
    std::optional<int> to(Point point, int storey) const;
    std::optional<int> to(Spot spot) const { return to(spot, storeyAt(spot.height)); }
    void set(Spot spot, int steps);

private:
    /// One more than the steps, so that 0 can mean never.
    using Storey = tools::Raster<uint16_t>;
    std::vector<Storey> storeys_{ScreenGrid::Floors, Storey(WorldWidth, WorldDepth)};
};

/// The screens as they are joined at one moment of the story. Door leaves count as open.
class Layout {
public:
    /// Borrows from `areas`.
    Layout(const std::vector<Area>& areas, const Story& story);

    /// The screen on which someone at that spot is; null off the map.
    const Area* areaAt(Spot spot) const;
    /// A walk ends where it leaves the map.
    Distances distancesFrom(Spot start) const;

private:
    std::array<const Area*, ScreenGrid::CellCount> areas_{};
};

}  // namespace world
