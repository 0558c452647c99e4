#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The spiral that covers the view when time jumps. It runs clockwise from the outside in, a side at a time.
struct J_f : JObj {
    enum Side : int32_t { Rightwards = 0, Downwards = 1, Leftwards = 2, Upwards = 3 };

    static inline bool running = false;
    static inline bool secondPass = false;  ///< One in plain black is still to come.
    static inline int32_t sideCount = 0;    ///< Drawn in this pass.
    static inline Side side = Rightwards;
    /// Set for every second ring, which is drawn whole in one frame.
    static inline int8_t burst = 0;

    /// Where the next side starts.
    static inline int32_t cursorX = 0;
    static inline int32_t cursorY = 0;
    /// The length of the next side in each direction.
    static inline int32_t rightRun = 0;
    static inline int32_t downRun = 0;
    static inline int32_t leftRun = 0;
    static inline int32_t upRun = 0;

    /// 0xRRGGBB. The rings are black and `flipColour` by turns.
    static inline int32_t colour = 0;
    static inline int32_t flipColour = 0;

    static void classInit() { running = false; }
    /// Also has the view rebuilt afterwards.
    static void startWhiteSpiralWipe();
    static void startSpiralWipe(int32_t stripeColour);
    static void stepSpiralWipe(JGraphics& graphics);
};
using SpiralWipe = J_f;
