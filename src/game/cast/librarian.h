#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Dunstavo, the librarian: guards the library by day and shuts the keep at vespers.
struct J_pb_k : Script {
    enum State : int32_t {
        OnGuard = 0,
        LookingRound = 2,
        SendingFriarOut = 3,
        ShuttingTheGate = 4,
        LeavingByTheOssuary = 5,
        GoingToChurch = 6,
        InChurch = 7,
        InBed = 8,
        ComingFromPrime = 9,
        GoingToHisDesk = 10,
        Dying = 11,
        ReportingTheFriar = 12,
    };

    static inline int32_t warnCounter = 0;    ///< Steps for which the friar has ignored his warning.
    static inline int32_t spriteRefresh = 0;  ///< While it is 1 he stands frozen.
    static inline Places places;

    static void classInit();
    static void placeAtStart(Entity& self);
    static void think(Entity& self);

    /// From the third day on he is careless with the key of the library.
    static void leaveObjectOnDesk(Entity& self);
    /// False while he has yet to take up his post.
    static bool guardLibrary(Entity& self);
    /// Whether he would lock that character in.
    static bool isCharacterInZone(Who who);
};
using Librarian = J_pb_k;
