/*
 * Declares the soldier's script, whose `route` names its stops by their row in `places`.
 */
#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The inquisitor's soldier.
struct J_pb_p : Script {
    static inline Places places;
    static inline Route route;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void arrive();
};
using Soldier = J_pb_p;
