#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The glow of candles and of the lamp, and the two icons in the corner of the view.
struct J_h : JObj {
    static void classInit();
    static void loadImages();

    static void clearLights();
    static void addTileLight(int32_t column, int32_t row, int32_t tile);

    static void drawLightHalos(JGraphics& graphics);
    /// The lamp's, centred on the point.
    static void drawHalo(int32_t x, int32_t y, JGraphics& graphics);
    static void drawSleepAnimation(JGraphics& graphics);
    static void drawCameraIcon(JGraphics& graphics);
    static void drawDarkRoomOverlays(JGraphics& graphics);
};
using Halos = J_h;
