#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Maltrese, the herbalist: shows the friar round, examines the dead and makes the remedy.
struct J_pb_o : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Herbalist = J_pb_o;
