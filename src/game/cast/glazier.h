#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Dorimel, the glazier: knows the way through the ossuary, and makes the compass and the lenses.
struct J_pb_l : Script {
    static inline Places places;
    static inline Route route;  ///< Round his workshop.

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Glazier = J_pb_l;
