#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Ulbrand, the old blind monk: waits in the hidden room, and plays out the last night.
struct J_pb_j : Script {
    enum PlaceNumber : int32_t { Dormitory = 0, FireRoom = 1, Scriptorium = 2, HiddenRoom = 3 };

    /// The last night, from beginning to end.
    enum State : int32_t {
        Waiting = 0,
        Greeting = 1,
        OfferingTheBook = 2,
        WatchingHimRead = 3,
        SeeingTheGloves = 4,
        Snatching = 5,
        Fleeing = 6,
        Cornered = 7,
        EatingTheBook = 8,
        LampFalls = 9,
        FireCatches = 10,
        FireSpreads = 11,
        LeavingTheMaze = 12,
        LeavingTheLibrary = 13,
        CrossingTheKeep = 14,
        ReachingThePorch = 15,
        BeforeTheBlaze = 16,
        WatchingTheBlaze = 17,
        BeforeTheDeparture = 18,
        Departing = 19,
        LastFade = 20,
        Finished = 21,
    };

    static inline int32_t finaleCounter = 0;  ///< Steps since he saw that the poison had failed.
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static void appear();
};
using BlindMonk = J_pb_j;
