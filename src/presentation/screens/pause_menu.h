#pragma once

#include <cstdint>

#include "rt/image.h"

struct J_Morvek;

/// The options, and the slots for saving and loading.
struct J_w : JObj {
    /// The slot that was chosen last, for saving or for loading.
    static inline int32_t chosenSlot = 0;
    static inline bool showExtras = true;
    static inline JImage* menuBox = nullptr;

    static void classInit();
    static void initMenu(J_Morvek& game);
    static void runPauseMenu();
};
using PauseMenu = J_w;
