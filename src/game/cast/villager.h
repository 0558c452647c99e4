#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The villager: works in the grounds, and finds the body in the jar.
struct J_pb_c : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Villager = J_pb_c;
