#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Fastrane, the visiting elder friar: reads the deaths as a prophecy.
struct J_pb_q : Script {
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    /// The talk of the day, if he has one; true while it lasts.
    static bool talks();
};
using ElderFriar = J_pb_q;
