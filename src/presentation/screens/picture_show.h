#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The picture that follows a solved game.
struct J_e : JObj {
    static void classInit();
    /// Draws on the window itself. False once the show is over.
    static bool paintPictureShow(JGraphics& window);
};
using PictureShow = J_e;
