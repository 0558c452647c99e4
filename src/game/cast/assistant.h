#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Corvellin, the assistant librarian: shows the scriptorium, and steals the book and the lenses.
struct J_pb_e : Script {
    static inline Places places;
    static inline Route route;  ///< Up and down the cloister garth.

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void leaveMonastery();
};
using Assistant = J_pb_e;
