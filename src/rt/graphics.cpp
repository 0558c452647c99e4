/*
 * Draws rectangles, lines, text and images into the pixels of a target image. These operations
 * shift the caller's coordinates by the context's offset, cut them to the image and the clip in
 * drawableArea, and derive a Blend from the context's alpha and composite rule. Whole rows then go
 * to the row functions, while lines and text are plotted pixel by pixel. Scaled drawing first maps
 * target columns and rows to source ones. The scratch row and the column map are static buffers
 * shared by all contexts, so their contents last only until the next use.
 */
#include "rt/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "rt/builtin_font.h"
#include "rt/pixel_rows.h"

namespace {

/// A sum of coordinates that stops at the limits instead of wrapping back into view.
int32_t sum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

/// Target pixels; `right` and `bottom` are exclusive.
struct Area {
    int32_t left, top, right, bottom;

    bool isEmpty() const { return left >= right || top >= bottom; }
    int32_t width() const { return right - left; }
};

/// The part of a caller's rectangle that may be drawn on.
Area drawableArea(const JGraphics& g, int64_t x, int64_t y, int64_t w, int64_t h) {
    // The empty area makes callers stop before they touch a pixel.
    if (g.target->suppressDrawing) return {};
    // The far edges are added in 64 bits and clamped once, so a rectangle that reaches past the
    // int32_t range is cut off there and keeps its visible part.
    Area area{sum(x, g.offsetX), sum(y, g.offsetY), sum(x + w, g.offsetX), sum(y + h, g.offsetY)};
    g.clipBounds(area.left, area.top, area.right, area.bottom);
    return area;
}

// Does no checking: the position must already be clipped. The ptrdiff_t parameters make the
// multiplication as wide as a pointer.
uint32_t* pixelAt(const JImage& image, ptrdiff_t x, ptrdiff_t y) {
    return image.pixels + y * image.width + x;
}

uint32_t extraAlphaOf(float alpha) {
    if (alpha >= 1.0F) return FullAlpha;
    // Rounds to the nearest step: 0.25 gives 63.75 + 0.5, hence 64. Zero, negative values and NaN
    // all end up as 0.
    return alpha > 0.0F ? static_cast<uint32_t>(std::fma(alpha, 255.0F, 0.5F)) : 0;
}

// `opaqueSource` is a promise by the caller that all source pixels are fully opaque. Leave it
// false when that is not known.
Blend blendOf(const JGraphics& g, bool opaqueSource = false) {
    return {.extraAlpha = extraAlphaOf(g.alpha),
            .replace = g.compositeRule == JGraphics::Source,
            .opaqueSource = opaqueSource,
            .opaqueTarget = g.target->type == JImage::Opaque};
}

// Clips a single pixel as a 1 by 1 rectangle, so lines and text may run outside the target at any
// point.
void plot(const JGraphics& g, const Blend& blend, int64_t x, int64_t y) {
    const Area area = drawableArea(g, x, y, 1, 1);
    if (area.isEmpty()) return;
    uint32_t& pixel = *pixelAt(*g.target, area.left, area.top);
    pixel = blend.combine(pixel, g.color);
}

/// Room for one row of source pixels, shared by all contexts.
uint32_t* scratchRow(int32_t size) {
    static std::vector<uint32_t> row;
    // Never shrinks, and keeps what the last user left, so callers must fill the part they use. A
    // later call for a longer row may move the buffer and invalidate earlier pointers.
    row.resize(std::max(row.size(), static_cast<size_t>(size)));
    return row.data();
}

/// Combines the source columns [from, to) of a row, skipping what lies outside its spans. `target` is
/// where column `from` goes.
void combineSpans(uint32_t* target, const uint32_t* sourceRow, int32_t from, int32_t to,
                  std::span<const JImage::Span> spans, const Blend& blend) {
    const auto combine = [&](JImage::Span span) {
        // Span positions count from the start of the source row, while `target` belongs to column
        // `from`. With `from` at 10, a span of 4 to 15 is cut to 10 to 15 and lands at target + 0.
        const int32_t start = std::max(span.start, from);
        const int32_t end = std::min(span.end, to);
        if (start < end) combineRow(target + (start - from), sourceRow + start, end - start, blend);
    };
    // Many short spans cost more one by one than the clear pixels between them do.
    constexpr size_t FewSpans = 4;
    if (spans.size() > FewSpans) {
        // Relies on the spans being in ascending order and on clear pixels leaving the target
        // unchanged.
        combine({spans.front().start, spans.back().end});
    } else {
        std::ranges::for_each(spans, combine);
    }
}

/// Nearest-neighbour sampling along one axis.
class Sampler {
public:
    static constexpr int32_t Outside = -1;

    // The two ends of either range may come in descending order, which makes `step` negative and
    // mirrors the image. `to1` and `to2` must differ, as their difference is a divisor.
    Sampler(int32_t to1, int32_t to2, int32_t offset, int32_t from1, int32_t from2, int32_t imageSize)
        : targetOrigin(static_cast<double>(to1) + offset),
          sourceOrigin(from1),
          step((static_cast<double>(from2) - from1) / (static_cast<double>(to2) - to1)),
          first(std::max(std::min(from1, from2), 0)),
          end(std::min(std::max(from1, from2), imageSize)) {}

    /// The source position under the centre of a target pixel, or Outside.
    int32_t operator()(int32_t position) const {
        // Stretching 0..2 over 0..4 gives a step of 0.5, so the pixel centres 0.5, 1.5, 2.5 and
        // 3.5 fall on 0.25, 0.75, 1.25 and 1.75: columns 0, 0, 1, 1. With the source given as 2..0
        // the same pixels take 1, 1, 0, 0.
        const double source = (position + 0.5 - targetOrigin) * step + sourceOrigin;
        // The bounds are tested before the cast, which would otherwise truncate -0.4 to a valid 0.
        return source >= first && source < end ? static_cast<int32_t>(source) : Outside;
    }

private:
    double targetOrigin;
    double sourceOrigin;
    double step;
    int32_t first;
    int32_t end;
};

/// The source column of each column of the area, which is first narrowed to those that have one.
std::span<const int32_t> mapColumns(Area& area, const Sampler& sourceColumn) {
    // The returned span looks into this vector and holds until the next call.
    static std::vector<int32_t> columns;
    // Positions move steadily in one direction, so those without a source lie at the two ends and
    // trimming there is enough. If none has one, the area shrinks to zero width and the span is
    // empty.
    while (area.left < area.right && sourceColumn(area.left) == Sampler::Outside) {
        ++area.left;
    }
    while (area.left < area.right && sourceColumn(area.right - 1) == Sampler::Outside) {
        --area.right;
    }
    columns.resize(area.width());
    for (int32_t x = area.left; x < area.right; ++x) {
        columns[x - area.left] = sourceColumn(x);
    }
    return columns;
}

/// 2, 3 or 4 when the map repeats consecutive columns so many times each; otherwise 0.
int32_t magnification(std::span<const int32_t> columns) {
    for (const int32_t factor : {2, 3, 4}) {
        const auto size = static_cast<int32_t>(columns.size());
        int32_t i = 0;
        // The last group may be incomplete: 5, 5, 6, 6, 7 still counts as factor 2. A mirrored map
        // fails as soon as its column decreases.
        while (i < size && columns[i] == columns[0] + i / factor) {
            ++i;
        }
        if (i == size) return factor;
    }
    return 0;
}

// For sources and blends that amount to a plain copy. `columns` must not be empty, since its first
// element is read.
void copyScaled(JImage& target, const Area& area, const JImage& source, std::span<const int32_t> columns,
                const Sampler& sourceRow) {
    const int32_t factor = magnification(columns);
    // Whole groups go to magnifyRow, and the loop below takes the rest. Eleven columns at factor 3
    // make 3 groups and leave columns 9 and 10; a factor of 0 leaves the entire row to the loop.
    const int32_t groups = factor > 0 ? area.width() / factor : 0;
    int32_t rowAbove = Sampler::Outside;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t row = sourceRow(y);
        if (row == Sampler::Outside) continue;
        uint32_t* out = pixelAt(target, area.left, y);
        // When the source row repeats, the target row just above already holds the finished
        // pixels. This depends on rows being drawn from top to bottom. The first row drawn cannot
        // match, as `rowAbove` starts as Outside.
        if (row == std::exchange(rowAbove, row)) {
            std::copy_n(out - target.width, area.width(), out);
            continue;
        }
        const uint32_t* in = pixelAt(source, 0, row);
        magnifyRow(out, in + columns[0], groups, factor);
        for (int32_t i = groups * factor; i < area.width(); ++i) {
            out[i] = in[columns[i]] | AlphaMask;
        }
    }
}

void combineScaled(JImage& target, const Area& area, const JImage& source, std::span<const int32_t> columns,
                   const Sampler& sourceRow, const Blend& blend) {
    // Samples are gathered into a row first because combineRow needs adjacent source pixels.
    uint32_t* samples = scratchRow(area.width());
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t row = sourceRow(y);
        if (row == Sampler::Outside) continue;
        const uint32_t* in = pixelAt(source, 0, row);
        std::ranges::transform(columns, samples, [in](int32_t column) { return in[column]; });
        combineRow(pixelAt(target, area.left, y), samples, area.width(), blend);
    }
}

}  // namespace

// A null image raises NullPointerException here.
JGraphics::JGraphics(JImage* image) : target(image), clipW(checkedDeref(image).width), clipH(image->height) {
    target->drawnInto = true;
}

void JGraphics::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The offset is applied now, so changing it later does not move the clip. The size is stored
    // as given; a negative one yields an empty area when drawing.
    clipX = sum(x, offsetX);
    clipY = sum(y, offsetY);
    clipW = w;
    clipH = h;
    clipSet = true;
}

void JGraphics::clipRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Without a clip there is nothing to intersect with, so the rectangle becomes the clip.
    if (!clipSet) return setClip(x, y, w, h);
    const auto intersect = [](int32_t& start, int32_t& size, int32_t otherStart, int32_t otherSize) {
        // Has to be computed before `start` changes, because `size` counts from the old start. A
        // clip of 10 to 30 cut by 20 to 60 ends at 30, starts at 20 and gets size 10. Ranges that
        // do not meet get size 0.
        const int64_t end = std::min(sum(start, size), sum(otherStart, otherSize));
        start = std::max(start, otherStart);
        size = static_cast<int32_t>(std::max<int64_t>(end - start, 0));
    };
    intersect(clipX, clipW, sum(x, offsetX), w);
    intersect(clipY, clipH, sum(y, offsetY), h);
}

// Narrows the caller's bounds, given in target pixels, and never widens them. They may come out
// crossed, which Area::isEmpty treats as empty.
void JGraphics::clipBounds(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const {
    const auto narrowTo = [&](const Area& area) {
        x0 = std::max(x0, area.left);
        y0 = std::max(y0, area.top);
        x1 = std::min(x1, area.right);
        y1 = std::min(y1, area.bottom);
    };
    narrowTo({0, 0, target->width, target->height});
    if (clipSet) narrowTo({clipX, clipY, sum(clipX, clipW), sum(clipY, clipH)});
}

// Uses the given alpha in place of the context's own. Neither the offset nor the clip applies,
// since the caller has already chosen the pixel.
void JGraphics::blendPixel(uint32_t& pixel, uint32_t source, int32_t extraAlpha) const {
    if (target->suppressDrawing) return;
    Blend blend = blendOf(*this);
    blend.extraAlpha = static_cast<uint32_t>(extraAlpha);
    pixel = blend.combine(pixel, source);
}

void JGraphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const Area area = drawableArea(*this, x, y, w, h);
    if (area.isEmpty()) return;
    // A colour at or above AlphaMask has all its alpha bits set.
    const Blend blend = blendOf(*this, color >= AlphaMask);
    if (blend.replace || blend.isOpaqueCopy()) {
        // When replacing, the result does not depend on the target, so it is worked out once and
        // written everywhere.
        const uint32_t pixel = blend.replace ? blend.combine(0, color) : color;
        for (int32_t row = area.top; row < area.bottom; ++row) {
            fillRow(pixelAt(*target, area.left, row), pixel, area.width());
        }
        return;
    }
    uint32_t* colors = scratchRow(area.width());
    fillRow(colors, color, area.width());
    for (int32_t row = area.top; row < area.bottom; ++row) {
        combineRow(pixelAt(*target, area.left, row), colors, area.width(), blend);
    }
}

void JGraphics::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Blend blend = blendOf(*this);
    // Differences are taken in 64 bits because two int32_t coordinates can lie further apart than
    // int32_t can hold.
    const int64_t dx = std::abs(int64_t{x2} - x1);
    const int64_t dy = -std::abs(int64_t{y2} - y1);
    const int32_t stepX = x1 < x2 ? 1 : -1;
    const int32_t stepY = y1 < y2 ? 1 : -1;
    // Bresenham's method, with `dy` kept negative so that one error term serves all directions.
    // From (0,0) to (2,1) the error starts at 1; the first step moves both x and y to (1,1), the
    // second moves x alone to (2,1).
    int64_t error = dx + dy;
    // Plotted ahead of the loop, so a line whose ends coincide still paints one pixel.
    plot(*this, blend, x1, y1);
    while (x1 != x2 || y1 != y2) {
        const int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += stepY;
        }
        plot(*this, blend, x1, y1);
    }
}

void JGraphics::drawString(const jstring& text, int32_t x, int32_t y) {
    if (text.isNull()) return;
    const Blend blend = blendOf(*this);
    // `y` is the line just below the glyphs, whose rows cover y - Height to y - 1.
    const int64_t top = int64_t{y} - BuiltinFont::Height;
    int64_t left = x;
    for (const char16_t code : text) {
        const BuiltinFont::Glyph& glyph = BuiltinFont::glyphOf(code);
        for (int32_t column = 0; column < BuiltinFont::Width; ++column) {
            for (int32_t row = 0; row < BuiltinFont::Height; ++row) {
                // A glyph holds one number per column, with bit 0 as the top row.
                if ((glyph[column] >> row & 1) != 0) plot(*this, blend, left + column, top + row);
            }
        }
        left += BuiltinFont::Advance;
    }
}

bool JGraphics::drawImage(JImage* image, int32_t x, int32_t y) {
    if (!image || target->suppressDrawing) return true;
    image->currentPixels();
    const Area area = drawableArea(*this, x, y, image->width, image->height);
    if (area.isEmpty()) return true;

    const Blend blend = blendOf(*this, image->type == JImage::Opaque);
    // Replacing must also write the clear pixels, so spans that leave them out cannot be used.
    const JImage::SpanRows* spans = blend.replace ? nullptr : image->usableSpans();
    // How many source columns the clipping cut off on the left: an image at -3 with no offset
    // starts at its column 3.
    const int32_t from = area.left - sum(x, offsetX);
    int32_t sourceY = area.top - sum(y, offsetY);
    for (int32_t row = area.top; row < area.bottom; ++row, ++sourceY) {
        uint32_t* out = pixelAt(*target, area.left, row);
        const uint32_t* in = pixelAt(*image, 0, sourceY);
        if (spans) {
            combineSpans(out, in, from, from + area.width(), (*spans)[sourceY], blend);
        } else {
            combineRow(out, in + from, area.width(), blend);
        }
    }
    return true;
}

bool JGraphics::drawImageRegion(JImage* image, int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2,
                                int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2) {
    // An empty target range would make Sampler divide by zero.
    if (!image || target->suppressDrawing || dx1 == dx2 || dy1 == dy2 || sx1 == sx2 || sy1 == sy2) {
        return true;
    }
    image->currentPixels();
    // The area needs its corners in ascending order, whereas the samplers take them as given so
    // that swapped corners mirror the image.
    Area area = drawableArea(*this, std::min(dx1, dx2), std::min(dy1, dy2), std::abs(int64_t{dx2} - dx1),
                             std::abs(int64_t{dy2} - dy1));
    if (area.isEmpty()) return true;
    // Narrows `area` as well, so that the first mapped column belongs to area.left. Rows are not
    // narrowed: the copy loops skip those without a source.
    const auto columns = mapColumns(area, Sampler(dx1, dx2, offsetX, sx1, sx2, image->width));
    if (columns.empty()) return true;

    const Sampler sourceRow(dy1, dy2, offsetY, sy1, sy2, image->height);
    const Blend blend = blendOf(*this, image->type == JImage::Opaque);
    if (blend.isOpaqueCopy()) {
        copyScaled(*target, area, *image, columns, sourceRow);
    } else {
        combineScaled(*target, area, *image, columns, sourceRow, blend);
    }
    return true;
}

bool JGraphics::drawImageScaled(JImage* image, int32_t x, int32_t y, int32_t w, int32_t h) {
    // A negative width or height puts the second corner before the first, so the image is mirrored
    // and extends left of or above the given point.
    return !image || drawImageRegion(image, x, y, sum(x, w), sum(y, h), 0, 0, image->width, image->height);
}
