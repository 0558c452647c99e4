#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "rt/graphics.h"
#include "rt/streams.h"

/// The map that the novice draws as he walks.
struct J_u : JObj {
    /// By `ScreenGrid::indexOf`; on the upper floors, whose first row is empty, one row further up.
    static inline JArr<bool> visited;

    static inline JImage* parchmentImage = nullptr;
    static inline JImage* floorPlans = nullptr;  ///< The three floors side by side.
    /// The parchment's top left corner.
    static inline int32_t mapX = 16;
    static inline int32_t mapY = 0;

    static void classInit() {}
    static void loadImages();
    static void resetVisited();
    /// Whether the novice has something to draw on.
    static bool hasMaterials();
    /// Only with the materials; in the library, only with the compass as well.
    static void markVisited(const Entity& character);
    /// The floor on which `viewer` stands.
    static void paintExploredMap(const Entity& viewer, JGraphics& graphics);
    /// `colour` is 0xRRGGBB.
    static void drawMarker(const Entity& character, int32_t floor, JGraphics& graphics, uint32_t colour);

    static void saveVisited(JDataOutputStream& out);
    static void loadVisited(JDataInputStream& in);
};
using ExploredMap = J_u;
