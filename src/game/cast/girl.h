#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The girl from the village, who comes in by night.
struct J_pb_g : Script {
    enum PlaceNumber : int32_t { Storeroom = 0, Postern = 1, Barn = 2 };

    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void appear();
};
using Girl = J_pb_g;
