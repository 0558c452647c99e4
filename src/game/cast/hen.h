#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The hen.
struct J_pb_h : Script {
    static inline Places places;
    static inline Route route;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    /// Her `state` counts steps, and she walks for as long as the bit of it that her `mode` picks is set.
    static void peckStep(Entity& self);
};
using Hen = J_pb_h;
