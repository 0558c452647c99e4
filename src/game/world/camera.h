#pragma once

#include <cstdint>
#include <tuple>

#include "game/world/ids.h"
#include "rt/array.h"
#include "rt/streams.h"

/// Chooses the character whom the view follows.
struct J_a : JObj {
    /// The steps for which the camera stays where it was last held.
    static constexpr int32_t Delay = 50;

    static inline Who followedIndex = Who::Friar;
    /// Becomes `followedIndex` once `Game::cameraDelay` has run.
    static inline Who chosenIndex = Who::Friar;
    static inline JArr<Who> digitTargets;

    static void classInit();
    static void reset();
    static void switchNow();
    static void chooseTarget();

    static auto savedFields() { return std::tie(followedIndex, chosenIndex); }
    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Camera = J_a;
