#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// The abbot: leads services and meals, and holds the friar to the rules of the house.
struct J_pb_a : Script {
    // His wandering draws one of the four places from OwnCell to FriarsDoor, by adding to OwnCell: they must
    // stay in a row.
    enum PlaceNumber : int32_t {
        OwnCell = 2,
        FriarsCell = 3,
        ChapterPorch = 4,
        FriarsDoor = 5,
        CellPassage = 6,
        Corridor = 7,
        Cemetery = 8,
        LibraryStair = 9,
        Jar = 10,
        Baths = 11,
        RelicHall = 12,
        Nave = 13,
    };

    enum State : int32_t {
        // The first morning.
        AwaitingTheFriar = 0,
        Welcoming = 1,
        TakingLeave = 2,
        Retired = 4,
        // From vespers to dawn.
        AtVespers = 5,
        GoingToTheCells = 6,
        WaitingAtTheDoor = 7,
        FetchingTheFriar = 8,
        GoingToLockUp = 9,
        LockingUp = 10,
        Asleep = 12,
        Searching = 13,
        // From prime to none.
        AtPrime = 14,
        AboutToTell = 17,
        ReadyToTell = 18,
        Telling = 15,
        AtLeisure = 16,
        LeadingToTheBody = 32,
        AtTheBody = 33,
        // At any hour.
        Expelling = 11,  ///< His `mode` counts the steps spent in it.
        CallingTheCamera = 21,
    };

    /// Values of `friarPlaceStatus`.
    enum Attendance : int32_t { Away = 0, InHisPlace = 1, OutOfPlace = 2 };

    static inline Places places;

    /// Steps counted by whichever rule he is applying.
    static inline int32_t waitCounter = 0;
    static inline int32_t outOfSightCounter = 0;
    static inline int32_t friarPlaceStatus = Away;
    static inline bool allGathered = false;
    static inline bool cameraHold = false;
    /// What he says once all are gathered, or has to tell the friar at terce.
    static inline Phrase ceremonyPhrase = Phrase::None;

    // For each day, whom he waits for and what he says; `Phrase::None` stands for the usual words.
    static inline Table<Company> primeMasks, sextMasks, vespersMasks;
    static inline JArr<Phrase> primePhrases, sextPhrases;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    static bool isInExpulsionState();

    // Services and meals.
    static void leadPrime(Entity& self);
    static void leadMeal(Entity& self);
    static void leadVespers(Entity& self);
    static void checkFriarPlace(int32_t x, int32_t y);
    static void checkGathered(int32_t day, const Table<Company>& due, int32_t place);
    /// Begins once everyone is in his place, and fines the friar who keeps them waiting.
    static void ceremonyStep(Entity& self);

    static void summonFriar(Entity& self);
    static void wander(Entity& self);
    /// Calls the friar to him after prime and tells him `ceremonyPhrase`; then he is at leisure.
    static void terceMessage(Entity& self);

private:
    static void planGatherings();
};
using Abbot = J_pb_a;
