#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The villager: works in the grounds, and finds the body in the jar.
struct J_pb_c : Script {
    /// He stays `LeadingTheWay` until the second day is over.
    enum State : int32_t { Working = 0, RunningIn = 1, TellingTheAbbot = 2, LeadingTheWay = 3 };

    static inline Places places;
    static inline Route dayRoute;
    static inline Route mealRoute;  ///< He waits at table.
    static inline bool awayForNight = false;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    /// Goes home through the gate.
    static void nightStep(Entity& self);
    /// A slot does not hold `awayForNight`. This tells it from where he stands.
    static void resumeNight();
};
using Villager = J_pb_c;
