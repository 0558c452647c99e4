#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Maltrese, the herbalist: shows the friar round, examines the dead and makes the remedy.
struct J_pb_o : Script {
    enum PlaceNumber : int32_t {
        Bed = 2,
        Corridor = 3,
        ByTheJar = 4,
        Workshop = 5,
        WestBeds = 6,
        EastBeds = 7,
        RoadToTheKeep = 8,
        RefectoryDoor = 9,
        Kitchen = 10,
        Baths = 11,
        GardenNorth = 12,
        GardenSouth = 13,
    };
    /// The states of the fourth morning, when he has found the assistant librarian dead.
    enum State : int32_t { Idle = 0, RaisingTheAlarm = 1, GoingToTheBaths = 2, ShowingTheStains = 3 };

    static inline Places places;
    static inline Route route;
    static inline Route shortRoute;          ///< Keeps him in the garden while he waits for hot water.
    static inline int32_t delayCounter = 0;  ///< Steps for which he has looked at a body in silence.

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);
};
using Herbalist = J_pb_o;
