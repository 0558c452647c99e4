#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The spiral that covers the view when time jumps.
struct J_f : JObj {
    static inline bool running = false;

    static void classInit() {}
    static void startWhiteSpiralWipe();
    static void stepSpiralWipe(JGraphics& graphics);
};
using SpiralWipe = J_f;
