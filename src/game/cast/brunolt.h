#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Brunolt, the cellarer's man: fetches a bottle, and lets the girl in by night.
struct J_pb_n : Script {
    enum PlaceNumber : int32_t { Postern = 6 };

    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void leaveMonastery();
};
using Brunolt = J_pb_n;
