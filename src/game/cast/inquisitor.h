#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Revalto, the inquisitor: raids, arrests and judges on the fifth day.
struct J_pb_f : Script {
    static inline Places places;
    static inline Route morningRoute;
    static inline Route afternoonRoute;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void arrive();
    /// Whether one of his scenes is under way.
    static bool isBusy();
};
using Inquisitor = J_pb_f;
