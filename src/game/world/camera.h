#pragma once

#include <cstdint>

#include "game/world/ids.h"
#include "rt/array.h"
#include "rt/streams.h"

/// Chooses the character whom the view follows.
struct J_a : JObj {
    static inline Who followedIndex = Who::Friar;
    /// Becomes `followedIndex` once `Game::cameraDelay` has run.
    static inline Who chosenIndex = Who::Friar;
    static inline JArr<Who> digitTargets;

    static void classInit();
    static void reset();
    static void switchNow();
    static void chooseTarget();

    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Camera = J_a;
