#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The frame round the view, and the black bars of a scene.
struct J_ZJ : JObj {
    /// How much of the frame shows at each hour.
    static inline JArr<float> hourAlpha;
    static inline JImage* frameImage = nullptr;
    static inline float barAlpha = 0;

    static void classInit();
    static void loadImage();
    static void paintFrameOverlay(JGraphics& graphics);
};
using ViewFrame = J_ZJ;
