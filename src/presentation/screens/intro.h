#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The slides before the game.
struct J_r : JObj {
    static inline bool running = false;

    static void classInit();
    static void initIntro();
    static void resetIntro();
    /// False once the intro is over.
    static bool paintIntro(JGraphics& graphics);
};
using Intro = J_r;
