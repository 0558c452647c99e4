#pragma once

#include <cstdint>

#include "native/events.h"
#include "rt/object.h"

/// The keys, as flags for the game to read later. Whoever acts on a press clears its flag.
struct J_ZC : JObj {
    static constexpr int32_t NoDigit = -1;

    // Set while the key is down, or by the mouse.
    static inline bool upHeld = false;
    static inline bool downHeld = false;
    static inline bool qHeld = false;
    static inline bool rHeld = false;
    static inline bool wHeld = false;
    static inline bool ctrlHeld = false;
    static inline bool shiftHeld = false;
    // Set by the game step from a press, or by the mouse.
    static inline bool leftHeld = false;
    static inline bool rightHeld = false;

    // Set once for each press. However short the press, its flag lasts until the reader has had a look.
    static inline bool leftPressed = false;
    static inline bool rightPressed = false;
    static inline bool spacePressed = false;
    static inline bool enterHeld = false;
    static inline bool escapeHeld = false;
    static inline bool f1Held = false;

    // Set while the key is up, so that the next key-down is a press and not a repeat.
    static inline bool leftArmed = true;
    static inline bool rightArmed = true;
    static inline bool spaceArmed = true;
    static inline bool enterArmed = true;
    static inline bool escapeArmed = true;
    static inline bool f1Armed = true;

    static inline int32_t digitRequest = NoDigit;

    static void classInit() {}
    static void keyPressed(const JKeyEvent& event);
    static void keyReleased(const JKeyEvent& event);

    /// The reader of this key has had its look: a press that is over now expires.
    static void markSeen(Key::Code key);
    static void markAllSeen();

    static bool anyDirectionHeld() { return upHeld || downHeld || leftHeld || rightHeld; }
    static void releaseDirections() { upHeld = downHeld = leftHeld = rightHeld = false; }
    /// Whether the player is asking the friar to walk, in the control mode that is on.
    static bool walkKeyHeld();
    /// Whether Space or Enter was pressed, which uses the press up.
    static bool takeConfirmation();
};
using Keyboard = J_ZC;
