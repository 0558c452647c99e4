#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Dunstavo, the librarian: guards the library by day and shuts the keep at vespers.
struct J_pb_k : Script {
    enum State : int32_t { LeavingByTheOssuary = 5 };

    static inline int32_t warnCounter = 0;
    static inline int32_t spriteRefresh = 0;  ///< While it is 1 he stands frozen.
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Librarian = J_pb_k;
