#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Fastrane, the visiting elder friar: reads the deaths as a prophecy.
struct J_pb_q : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using ElderFriar = J_pb_q;
