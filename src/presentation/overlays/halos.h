#pragma once

#include <cstdint>

#include "game/world/table.h"
#include "rt/graphics.h"

/// The glow of candles and of the lamp, and the two icons in the corner of the view.
struct J_h : JObj {
    /// A point of the view. An x of 0 marks a free slot.
    struct Light {
        int32_t x, y;
    };
    static inline Table<Light> lightSlots;

    /// The candle's halo on the left and the lamp's on the right; a row for each phase of the flicker.
    static inline JImage* haloImage = nullptr;
    static inline int32_t haloCellWidth = 0;
    static inline int32_t haloCellHeight = 0;

    static inline JImage* sleepImage = nullptr;
    static inline Bytes sleepFrameOrder;
    static inline bool sleepEnabled = true;
    static inline JImage* cameraImage = nullptr;

    static void classInit();
    static void loadImages();

    static void clearLights() { lightSlots.fill(0); }
    static void addTileLight(int32_t column, int32_t row, int32_t tile);
    /// Dropped when all slots are taken.
    static void addLightSource(int32_t x, int32_t y);

    static void drawLightHalos(JGraphics& graphics);
    /// The lamp's, centred on the point.
    static void drawHalo(int32_t x, int32_t y, JGraphics& graphics);
    /// Shows that the abbot is asleep.
    static void drawSleepAnimation(JGraphics& graphics);
    /// Warns that the view is about to leave for someone else.
    static void drawCameraIcon(JGraphics& graphics);
    static void drawCameraIconNow(JGraphics& graphics);
    static void drawDarkRoomOverlays(JGraphics& graphics);
};
using Halos = J_h;
