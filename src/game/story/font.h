#pragma once

#include <cstdint>

#include "rt/graphics.h"
#include "rt/jstring.h"

/// Text in the 8x8 capitals of `Scoreboard::currentFont`.
struct BitmapFont {
    static constexpr int32_t CellSize = 8;
    /// The code of the picture's first cell. The others follow in one row.
    static constexpr int32_t FirstCode = u'-';
    /// As an x: centred on the picture.
    static constexpr int32_t Centred = -1;

    /// Leaves the clip on the last cell drawn.
    static void drawGlyph(int32_t code, int32_t x, int32_t y, JGraphics& graphics);
    /// '_' and '%' begin a new line.
    static void drawString(const jstring& text, int32_t x, int32_t y, JGraphics& graphics);
};
