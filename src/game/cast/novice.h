#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Pelko, the novice: follows the friar, carries the lamp and knows the way to church and to table.
struct J_pb_b : Script {
    enum PlaceNumber : int32_t { Bed = 2, FireRoom = 3, OutOfTheFire = 4, QuillardsDesk = 5 };
    enum State : int32_t { Following = 0, GoingToChurch = 1, GoingToBed = 6, GoingToTable = 7 };

    static inline bool withheld = false;       ///< He is left out of the step altogether.
    static inline bool sceneControl = false;   ///< Another script steers him.
    static inline int32_t followCounter = 0;   ///< Steps for which he has been held up while following.
    static inline int32_t clearCountdown = 0;  ///< Steps for which he still keeps clear of a scene.
    static inline Places places;
    static inline int32_t nextState = 0;  ///< The state that he last announced.
    static inline JObj* game = nullptr;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Novice = J_pb_b;
