#pragma once

#include <cstdint>

#include "game/engine/view.h"
#include "native/frame.h"
#include "rt/graphics.h"

// Small steps that the screens and overlays share.

inline constexpr Rect WholePicture{0, 0, PictureWidth, PictureHeight};
inline constexpr Rect WholeView{0, 0, ViewWidth, ViewHeight};
inline constexpr Rect ScoreboardBand{0, ViewHeight, PictureWidth, PictureHeight - ViewHeight};

inline void clipTo(JGraphics& graphics, const Rect& area) {
    graphics.setClip(area.x, area.y, area.width, area.height);
}

inline void fill(JGraphics& graphics, const Rect& area, uint32_t colour) {
    graphics.color = colour;
    graphics.fillRect(area.x, area.y, area.width, area.height);
}

/// Fills the area whatever the clip was, and leaves the clip on it.
inline void clear(JGraphics& graphics, const Rect& area, uint32_t colour = colorBlack) {
    clipTo(graphics, area);
    fill(graphics, area, colour);
}

/// Fills `area` with one cell of a sheet whose cells have its size, as far as it lies within `bounds`.
inline void drawCell(JGraphics& graphics, JImage* sheet, int32_t column, int32_t row, const Rect& area,
                     const Rect& bounds = WholeView) {
    clipTo(graphics, area);
    graphics.clipRect(bounds.x, bounds.y, bounds.width, bounds.height);
    graphics.drawImage(sheet, area.x - column * area.width, area.y - row * area.height);
}

/// A missing picture measures nothing.
inline int32_t widthOf(const JImage* image) {
    return image != nullptr ? image->width : 0;
}

inline int32_t heightOf(const JImage* image) {
    return image != nullptr ? image->height : 0;
}

/// For as long as this lives, all that is drawn shows through.
class Translucent {
public:
    Translucent(JGraphics& target, float alpha) : graphics(target) { graphics.alpha = alpha; }
    Translucent(const Translucent&) = delete;
    Translucent& operator=(const Translucent&) = delete;
    ~Translucent() { graphics.alpha = 1.0F; }

private:
    JGraphics& graphics;
};
