// The renderer against the plain formulas, one pixel at a time, on random input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "rt/graphics.h"

namespace {

// Divides by 255 and rounds to the nearest, for products of two bytes: 127 gives 0, while 128
// gives (0 + 128 + 128) >> 8 = 1.
uint32_t over255(uint32_t v) {
    return (((v + 127) >> 8) + v + 128) >> 8;
}

uint32_t plainCombine(const JGraphics& g, uint32_t d, uint32_t s) {
    const bool opaqueTarget = g.target->type == JImage::Opaque;
    // Turns the context's alpha into a byte: 0.5 becomes 127.5 + 0.5 = 128.
    const auto extra = static_cast<uint32_t>(std::fma(g.alpha, 255.0F, 0.5F));
    const uint32_t sa = extra == 255 ? s >> 24 : over255(extra * (s >> 24));
    // Has to come before the test for sa == 0, because Source writes even a clear pixel, colour
    // bits included.
    if (g.compositeRule == JGraphics::Source) return (opaqueTarget ? 255 : sa) << 24 | (s & 0xFFFFFF);
    if (sa == 0) return d;
    if (sa == 255) return s | 0xFF000000;

    const uint32_t da = opaqueTarget ? 255 : d >> 24;
    const uint32_t ia = 255 - sa;
    const uint32_t oa = sa + over255(da * ia);
    uint32_t result = oa << 24;
    for (const int shift : {0, 8, 16}) {
        const uint32_t above = over255(sa * (s >> shift & 255));
        const uint32_t dc = d >> shift & 255;
        // Over a solid target this is a weighted sum. Otherwise both colours are first multiplied
        // by their alpha and the sum is divided by oa again: for the red of 80FF0000 over a clear
        // pixel, ((0 + 128) * 255 + 64) / 128 = 255. oa cannot be 0 here, since sa == 0 has
        // already returned.
        const uint32_t channel = da == 255 ? above + over255(dc * ia)
                                           : ((over255(over255(da * dc) * ia) + above) * 255 + oa / 2) / oa;
        result |= std::min(channel, 255U) << shift;
    }
    return result;
}

/// The source position for a target position, by the corners of both rectangles; -1 when there is none.
int32_t plainSample(int32_t position, int32_t d1, int32_t d2, int32_t s1, int32_t s2) {
    // When d1 equals d2 no position is inside, so the division below never meets a zero.
    if (position < std::min(d1, d2) || position >= std::max(d1, d2)) return -1;
    // Samples at the centre of the pixel. With 0 to 2 stretched over 0 to 4, position 3 gives 3.5
    // * 0.5 = 1.75, so 1. Mirrored, with s1 = 2 and s2 = 0, it gives 2 - 1.75 = 0.25, so 0.
    const double step = static_cast<double>(s2 - s1) / (d2 - d1);
    const auto s = static_cast<int32_t>(std::floor((position + 0.5 - d1) * step + s1));
    return s >= std::min(s1, s2) && s < std::max(s1, s2) ? s : -1;
}

// No value means that the target stays as it was. That differs from a clear pixel, which Source
// does write. The -1 of plainSample ends up here as well.
std::optional<uint32_t> pixelOf(const JImage& image, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return std::nullopt;
    return image.pixels[y * image.width + x];
}

class FastPaths : public testing::Test {
protected:
    static constexpr int Rounds = 1500;

    // Both ends are included. high must not be below low, or the remainder may be taken by zero.
    int32_t between(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(random() % (high - low + 1));
    }
    bool oneIn(int32_t n) { return between(1, n) == 1; }

    /// Runs of clear, solid and translucent pixels; some images have only the first kinds of these.
    JImage randomImage() {
        JImage image(between(1, oneIn(5) ? 700 : 70), between(1, 12),
                     oneIn(3) ? JImage::Opaque : JImage::WithAlpha);
        // One kind means solid pixels only, two add clear ones and three add translucent ones. A
        // clear pixel keeps random colour bits, which must not show up in a blend.
        const int32_t kinds = image.type == JImage::Opaque ? 1 : between(1, 3);
        const int32_t runLength = between(1, 40);
        int32_t kind = 0;
        std::generate_n(image.pixels, image.width * image.height, [&] {
            if (oneIn(runLength)) kind = between(0, kinds - 1);
            const auto pixel = static_cast<uint32_t>(random());
            return kind == 0 ? pixel | 0xFF000000 : kind == 1 ? pixel & 0xFFFFFF : pixel;
        });
        return image;
    }

    JGraphics randomContext(JImage& target) {
        JGraphics g(&target);
        g.offsetX = between(-4, 4);
        g.offsetY = between(-2, 2);
        // plainCombine blends under each rule that is not Source and makes no further difference
        // between 3 and 4.
        g.compositeRule = oneIn(5) ? JGraphics::Source : between(3, 4);
        g.alpha = oneIn(2) ? 1.0F : static_cast<float>(between(0, 1000)) / 1000;
        if (oneIn(2)) g.setClip(between(-5, 15), between(-3, 3), between(-2, target.width), between(-1, 14));
        return g;
    }

    /// `sourceAt` gives what `draw` should combine into the pixel at a point, before offset and clip.
    template <typename Draw, typename SourceAt>
    void expectPlainPixels(Draw draw, SourceAt sourceAt) {
        JImage target = randomImage();
        JGraphics g = randomContext(target);
        // Drawing changes the target in place, but the formula needs the pixels from before.
        const JImage::Raster before(target.pixels, target.pixels + target.width * target.height);
        draw(g);
        for (int32_t i = 0; i < target.width * target.height; ++i) {
            const int32_t x = i % target.width;
            const int32_t y = i / target.width;
            // The clip is held in target coordinates, so x and y are compared before the offset is
            // taken off. A width or height of zero or less clips everything.
            const bool clipped =
                g.clipSet && (x < g.clipX || x >= g.clipX + g.clipW || y < g.clipY || y >= g.clipY + g.clipH);
            const std::optional<uint32_t> source = sourceAt(x - g.offsetX, y - g.offsetY);
            const uint32_t expected = source && !clipped ? plainCombine(g, before[i], *source) : before[i];
            // A failed assertion leaves only this helper, which is why the loops in the tests also
            // ask HasFailure.
            ASSERT_EQ(target.pixels[i], expected) << "at " << x << ", " << y;
        }
    }

private:
    // Each test has a fixture of its own and so starts from the same seed, whichever tests ran
    // before it.
    std::mt19937 random{1};
};

}  // namespace

TEST_F(FastPaths, Fills) {
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        const int32_t left = between(-9, 20);
        const int32_t top = between(-3, 5);
        const int32_t width = between(-2, oneIn(2) ? 700 : 40);
        const int32_t height = between(-1, 12);
        // Capping 0 to 400 at 255 makes 146 of the 401 possible alphas solid, so solid fills come
        // up often.
        const uint32_t color =
            static_cast<uint32_t>(std::min(between(0, 400), 255)) << 24 | between(0, 0xFFFFFF);
        expectPlainPixels(
            [&](JGraphics& g) {
                g.color = color;
                g.fillRect(left, top, width, height);
            },
            [&](int32_t x, int32_t y) {
                // A width or height of zero or less contains no point, so such a fill must change
                // nothing.
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                return inside ? std::optional(color) : std::nullopt;
            });
    }
}

TEST_F(FastPaths, Images) {
    for (int round = 0; round < 2 * Rounds && !HasFailure(); ++round) {
        JImage source = randomImage();
        // Set without any drawing having happened: the flag must not make a difference to the
        // pixels.
        source.drawnInto = oneIn(4);
        const int32_t left = between(-20, 20);
        const int32_t top = between(-4, 4);
        expectPlainPixels([&](JGraphics& g) { g.drawImage(&source, left, top); },
                          [&](int32_t x, int32_t y) { return pixelOf(source, x - left, y - top); });
    }
}

TEST_F(FastPaths, ScaledAndMirroredRegions) {
    struct Axis {
        int32_t d1, d2, s1, s2;
    };
    const auto randomAxis = [&](int32_t size) {
        // The source span may reach 2 beyond the image at either end. pixelOf drops what lies
        // outside.
        Axis axis{between(-6, 6), 0, between(-2, size / 2), between(size / 2, size + 2)};
        // One span in three gets any size, zero included. The others are enlarged by a whole
        // factor from 1 to 5, which relies on s1 <= s2 and so comes before the swaps.
        axis.d2 = axis.d1 + (oneIn(3) ? between(0, 2 * size) : (axis.s2 - axis.s1) * between(1, 5));
        // One swapped pair mirrors the picture; with both swapped it is the right way round again.
        if (oneIn(6)) std::swap(axis.s1, axis.s2);
        if (oneIn(6)) std::swap(axis.d1, axis.d2);
        return axis;
    };
    for (int round = 0; round < 2 * Rounds && !HasFailure(); ++round) {
        JImage source = randomImage();
        const Axis h = randomAxis(source.width);
        const Axis v = randomAxis(source.height);
        expectPlainPixels(
            [&](JGraphics& g) { g.drawImageRegion(&source, h.d1, v.d1, h.d2, v.d2, h.s1, v.s1, h.s2, v.s2); },
            [&](int32_t x, int32_t y) {
                return pixelOf(source, plainSample(x, h.d1, h.d2, h.s1, h.s2),
                               plainSample(y, v.d1, v.d2, v.s1, v.s2));
            });
    }
}
