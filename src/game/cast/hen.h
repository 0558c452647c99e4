#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The hen.
struct J_pb_h : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Hen = J_pb_h;
