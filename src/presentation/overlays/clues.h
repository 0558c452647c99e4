#pragma once

#include <cstdint>

#include "rt/graphics.h"
#include "rt/streams.h"

/// The short animations that show what has just been found.
struct J_z : JObj {
    enum Animation : int32_t {
        ScorchedParchment = 0,
        TheGirl = 1,
        DrownedAssistant = 2,
        StainedHand = 3,
        TheWell = 4,
        EatingTheBook = 5,
        BurningKeep = 6,
        Departure = 7,
    };
    /// For how many frames most of them show.
    static constexpr int32_t UsualLength = 160;

    static void classInit();
    static void loadHintStrip();

    static void showClueAnimation(Animation animation, int32_t frames = UsualLength);
    static int32_t clueFramesLeft();
    static void resetClueAnimation();
    static void hideHint();
    static void paintClueAnimation(JGraphics& graphics);

    static void saveClueState(JDataOutputStream& out);
    static void loadClueState(JDataInputStream& in);
};
using Clues = J_z;
