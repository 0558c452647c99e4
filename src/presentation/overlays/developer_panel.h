#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The state of the followed character, in figures. Only the registry can switch it on.
struct J_d : JObj {
    static inline bool panelOn = false;
    static inline bool lightAll = false;  ///< No screen is dark.

    static void classInit();
    static void paintDebugPanel(JGraphics& graphics);
};
using DeveloperPanel = J_d;
