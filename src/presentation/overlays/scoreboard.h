#pragma once

#include <cstdint>
#include <memory>

#include "game/world/table.h"
#include "rt/graphics.h"

/// The band below the view: the day, the hour and the friar's obedience. It also keeps the font.
struct J_v : JObj {
    /// What a breach of the rules costs, as `reduceStatusBar` takes it: three points.
    static constexpr int32_t Fine = 2;
    static constexpr int32_t HourNameLength = 7;

    /// Three cells of `numeralImage`.
    struct Numeral {
        int8_t left, middle, right;
    };
    /// A row for each day.
    static inline Table<Numeral, signed char> numeralTable;
    static inline JArr<Bytes*> hoursLineByLanguage;
    /// The names of the hours, end to end, in the font's codes.
    static inline Bytes* hoursLine = nullptr;
    static inline int32_t scrollCounter = 0;  ///< Steps until the name of the hour is in place.

    static inline JImage* scoreboardImage = nullptr;
    static inline JImage* numeralImage = nullptr;
    static inline std::unique_ptr<JImage> hourStrip;
    static inline std::unique_ptr<JGraphics> hourStripGraphics;

    static inline JImage* gameFont = nullptr;
    static inline JImage* menuFont = nullptr;  ///< The same in black.
    static inline JImage* currentFont = nullptr;

    static void classInit();
    static void loadImages();

    static void clearHudBand();
    static void drawScoreboard();
    /// Unless this only answers `Game::redrawPending`, it restarts the hour.
    static void redrawDayAndHour();
    static void drawDayNumeral(int32_t day);
    /// Lets the name of the hour scroll in from its beginning.
    static void restartScroll();
    static void scrollHourName();
    /// The abbot expels a friar who has no obedience left.
    static void reduceStatusBar(int32_t amount);
};
using Scoreboard = J_v;
