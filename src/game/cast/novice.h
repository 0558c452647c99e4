#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Pelko, the novice: follows the friar, carries the lamp and knows the way to church and to table.
struct J_pb_b : Script {
    static inline bool withheld = false;      ///< He is left out of the step altogether.
    static inline bool sceneControl = false;  ///< Another script steers him.
    static inline int32_t followCounter = 0;  ///< Steps for which he has been held up while following.
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Novice = J_pb_b;
