#pragma once

#include <cstdint>

#include "rt/image.h"
#include "rt/jstring.h"
#include "rt/object.h"

inline constexpr uint32_t colorBlack = 0xFF000000;
inline constexpr uint32_t colorWhite = 0xFFFFFFFF;
inline constexpr uint32_t colorRed = 0xFFFF0000;
inline constexpr uint32_t colorBlue = 0xFF0000FF;

/// The software renderer: a drawing state over an image that it borrows. It is a plain value, so a copy
/// is a way to change the state for a while. Drawing a null image does nothing.
class JGraphics : public JObj {
public:
    enum Rule : int32_t { Source = 2, SourceOver = 3 };

    JImage* target;
    /// The clip, in target pixels. It counts only while `clipSet`.
    int32_t clipX = 0;
    int32_t clipY = 0;
    int32_t clipW;
    int32_t clipH;
    bool clipSet = false;
    /// Added to the coordinates of every operation.
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    /// 0xAARRGGBB.
    uint32_t color = colorBlack;
    int32_t compositeRule = SourceOver;
    /// 0 to 1, applied on top of the colour's or the image's own alpha.
    float alpha = 1.0F;
    /// Kept for the caller; there is only the one built-in font.
    jstring fontName;
    int32_t fontStyle = 0;
    int32_t fontSize = 12;

    explicit JGraphics(JImage* image);

    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    /// Intersects the clip with the rectangle.
    void clipRect(int32_t x, int32_t y, int32_t w, int32_t h);
    /// Narrows [x0, x1) x [y0, y1), in target pixels, to what may be drawn on.
    void clipBounds(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const;

    /// Combines `source` into one pixel of the target; `extraAlpha` is 0..255.
    void blendPixel(uint32_t& pixel, uint32_t source, int32_t extraAlpha) const;

    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    /// Both end points are drawn.
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    /// Draws in the built-in 5x7 font; `y` is the row just below the glyphs.
    void drawString(const jstring& text, int32_t x, int32_t y);

    bool drawImage(JImage* image, int32_t x, int32_t y);
    /// Scales a source rectangle onto a destination rectangle by nearest neighbour. Both are given by
    /// their corners; swapped corners mirror.
    bool drawImageRegion(JImage* image, int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2, int32_t sx1,
                         int32_t sy1, int32_t sx2, int32_t sy2);
    bool drawImageScaled(JImage* image, int32_t x, int32_t y, int32_t w, int32_t h);
};

/// The renderer has one quality, so there is nothing to hint at.
class JRenderingHints : public JObj {};
