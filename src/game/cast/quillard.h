#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Quillard, a monk of the scriptorium: goes to the library on the first night, and dies of it.
struct J_pb_r : Script {
    enum PlaceNumber : int32_t { Cell = 2, Desk = 3, LibraryLanding = 4 };

    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void die();
    static void dropObjects();
};
using Quillard = J_pb_r;
