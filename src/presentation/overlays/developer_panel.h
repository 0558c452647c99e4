#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The state of the followed character, in figures. Only the registry can switch it on.
struct J_d : JObj {
    static inline bool panelOn = false;
    static inline bool lightAll = false;  ///< No screen of the library is dark.

    static inline JArr<jstring> characterNames;
    static inline JGraphics* panelGraphics = nullptr;
    static inline int32_t lineX = 0;
    static inline int32_t lineY = 0;  ///< Of the last line drawn.

    static void classInit();
    static void paintDebugPanel(JGraphics& graphics);

    static void drawShadowedLine(const jstring& text);
    static void drawHexLine(const jstring& label, int32_t value);
    static void drawHex4Line(const jstring& label, int32_t value);
    static void drawHexPairLine(const jstring& label, int32_t first, int32_t second);
    static void drawBoolLine(const jstring& label, bool value);
};
using DeveloperPanel = J_d;
