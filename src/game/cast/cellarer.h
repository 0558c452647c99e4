#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Aldumer, the cellarer: meets the friar at the gate and leaves him a lamp.
struct J_pb_m : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Cellarer = J_pb_m;
