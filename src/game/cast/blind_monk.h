#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Ulbrand, the old blind monk: waits in the hidden room, and plays out the last night.
struct J_pb_j : Script {
    enum State : int32_t { Waiting = 0 };

    static inline int32_t finaleCounter = 0;
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void appear();
};
using BlindMonk = J_pb_j;
