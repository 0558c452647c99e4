#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Aldumer, the cellarer: meets the friar at the gate and leaves him a lamp.
struct J_pb_m : Script {
    /// His passes, which his man has too.
    static constexpr Passes HisPasses =
        Passes::upTo(Pass::ChurchEast).without({Pass::AbbotsCell, Pass::Altar}).with(Pass::Storeroom);

    static inline Places places;
    static inline Route route;
    static inline int32_t outOfSightCounter = 0;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void summonFriar(Entity& self);
};
using Cellarer = J_pb_m;
