#pragma once

#include <cstdint>

#include "rt/graphics.h"
#include "rt/streams.h"

/// The short animations that show what has just been found.
struct J_z : JObj {
    enum Animation : int32_t {
        NoAnimation = -1,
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
    static constexpr int32_t NoHint = -1;

    static inline JArr<jstring> animationNames;
    static inline Animation animationIndex = NoAnimation;
    static inline JImage* animationImage = nullptr;
    static inline int32_t framesLeft = 0;

    /// An icon from `hintStrip`. Saved games keep it, but the story never shows one.
    static inline int32_t hintIndex = NoHint;
    static inline int32_t hintX = 0;
    static inline int32_t hintY = 0;
    static inline JImage* hintStrip = nullptr;

    static void classInit();
    static void loadHintStrip();

    static void showClueAnimation(Animation animation, int32_t frames = UsualLength);
    /// The story times its scenes by this, so it counts down even when the picture is missing.
    static int32_t clueFramesLeft() { return framesLeft; }
    static void resetClueAnimation();
    static void hideHint() { hintIndex = NoHint; }
    static void paintClueAnimation(JGraphics& graphics);

    static void saveClueState(JDataOutputStream& out);
    static void loadClueState(JDataInputStream& in);
};
using Clues = J_z;
