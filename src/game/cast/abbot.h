#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The abbot: leads services and meals, and holds the friar to the rules of the house.
struct J_pb_a : Script {
    enum State : int32_t { Expelling = 11, Asleep = 12, CallingTheCamera = 21, AboutToTell = 17 };

    static inline int32_t waitCounter = 0;
    static inline int32_t friarPlaceStatus = 0;
    static inline bool allGathered = false;
    static inline bool cameraHold = false;
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static bool isInExpulsionState();
};
using Abbot = J_pb_a;
