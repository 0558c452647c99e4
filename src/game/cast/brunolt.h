#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Brunolt, the cellarer's man: fetches a bottle, and lets the girl in by night.
struct J_pb_n : Script {
    enum PlaceNumber : int32_t { Bed = 2, ByTheJar = 3, Shed = 4, Pantry = 5, Postern = 6, Barn = 7 };

    static inline Places places;
    static inline Route route;
    static inline Route bottleRoute;  ///< Keeps him out of the shed until he is asked for the bottle.

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void leaveMonastery();
};
using Brunolt = J_pb_n;
