#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The picture that follows a solved game.
struct J_e : JObj {
    /// With only one picture to show, nothing leads to `FadingOut`.
    enum State : int32_t {
        SettingUp = 0,
        Loading = 1,
        FadingIn = 2,
        Showing = 3,
        FadingOut = 4,
        Closing = 5
    };

    static inline JArr<jstring> pictureNames;
    static inline JArr<JImage*> pictures;
    static inline int32_t pictureIndex = 0;

    static inline bool running = false;
    static inline State state = SettingUp;
    static inline float alpha = 0;
    static inline int32_t fadeLevel = 0;  ///< The darkness while closing.

    static void classInit();
    /// Draws on the window itself. False once the show is over; the next call starts it again.
    static bool paintPictureShow(JGraphics& window);
};
using PictureShow = J_e;
