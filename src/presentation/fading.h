#pragma once

#include <algorithm>
#include <cstdint>

#include "presentation/drawing.h"

// One frame of a fade each. They answer whether the fade is complete.

inline bool fadeIn(float& alpha, float step) {
    alpha = std::min(alpha + step, 1.0F);
    return alpha == 1.0F;
}

inline bool fadeOut(float& alpha, float step) {
    alpha = std::max(alpha - step, 0.0F);
    return alpha == 0.0F;
}

/// `darkness` runs from 0 to 255.
inline bool fadeToBlack(int32_t& darkness) {
    constexpr int32_t Step = 4;
    constexpr int32_t Black = 255;
    darkness = std::min(darkness + Step, Black);
    return darkness == Black;
}

inline void drawDarkness(JGraphics& graphics, const Rect& area, int32_t darkness) {
    fill(graphics, area, static_cast<uint32_t>(darkness) << 24);
}
