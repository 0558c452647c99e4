#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "rt/graphics.h"
#include "rt/streams.h"

/// The map that the novice draws as he walks.
struct J_u : JObj {
    static void classInit() {}
    static void loadImages();
    static void resetVisited();
    static void markVisited(const Entity& character);
    static void paintExploredMap(const Entity& viewer, JGraphics& graphics);

    static void saveVisited(JDataOutputStream& out);
    static void loadVisited(JDataInputStream& in);
};
using ExploredMap = J_u;
