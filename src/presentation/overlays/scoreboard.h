#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The band below the view: the day, the hour and the friar's obedience. It also keeps the font.
struct J_v : JObj {
    /// What a breach of the rules costs, as `reduceStatusBar` takes it: three points.
    static constexpr int32_t Fine = 2;

    static inline JImage* currentFont = nullptr;

    static void classInit();
    static void loadImages();

    static void clearHudBand();
    static void drawDayNumeral(int32_t day);
    /// Lets the name of the hour scroll in from its beginning.
    static void restartScroll();
    static void scrollHourName();
    /// The abbot expels a friar who has no obedience left.
    static void reduceStatusBar(int32_t amount);
};
using Scoreboard = J_v;
