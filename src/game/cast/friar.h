#pragma once

#include <cstdint>

#include "game/cast/script.h"

/// Where the story walks the friar to.
enum class FriarPlace : int32_t {
    Jar = 0,
    WorkshopShelves = 1,
    WorkshopTable = 2,
    Cell = 3,
    RefectoryDoor = 4,
    Kitchen = 5,
    IlluminatorsDesk = 6,
    WhereTheNoiseWas = 7,
    QuillardsDesk = 8,
    OssuaryPassage = 9,
    Bath = 10,
    Garden = 11,
    Trial = 12,
    RelicHall = 13,
    Arrest = 14,
    HiddenRoom = 15,
    OutOfTheFire = 16,
    KeepPorch = 17,
    FireRoom = 18,
    Church = 19,
};

/// Ostrevan, the friar: the player's character, except while a scene has taken him over.
struct J_pb_i : Script {
    /// What he does while the player has no control; kept in his `mode`.
    enum Mode : int32_t { Standing = 0, Walking = 5 };
    static constexpr int32_t NoDirection = -1;
    /// Values of `scriptedDy`, in pixels a tick.
    static constexpr int32_t Sinking = 2;
    static constexpr int32_t Rising = -2;

    /// Where every game begins.
    static constexpr Place AtTheGate{North, 137, 203, 0};

    static inline Places places;

    static inline bool playerHasControl = false;
    static inline bool autoWalkOff = false;
    static inline int32_t walkTarget = 0;
    static inline Entity* followedCharacter = nullptr;  ///< Whom he faces while he stands.
    static inline int32_t inputBurst = 0;  ///< Ticks for which the player may still free him when stuck.
    static inline int32_t scriptedDy = 0;  ///< How his sprite leaves the view when he dies.

    static inline int32_t fumesCounter = 0;
    static inline bool controlsReversed = false;

    static inline int32_t lastDirection = 0;  ///< On the screen, in directional control.
    static inline bool mouseButton = false;   ///< The right button, which only turns him.
    static inline bool mouseReleased = false;
    static inline int32_t slideCounter = 0;

    static void classInit();
    static void placeAtStart(Entity& self);
    /// Runs on his command ticks only.
    static void think(Entity& self);

    static void giveControlToPlayer();
    static void takeControlFromPlayer(Mode mode = Standing);
    static void setFollowedCharacter(Entity* character) { followedCharacter = character; }
    static void sendFriarTo(int32_t destination);
    static void sendFriarTo(FriarPlace place) { sendFriarTo(numberOf(place)); }
    /// Whether he is in the keep; its porch does not count.
    static bool isFriarInZone();

    static void playerInput();
    static bool tryStepForward();
    static void slideStep();
};
using Friar = J_pb_i;
