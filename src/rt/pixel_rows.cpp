// These loops are free of branches so that the compiler vectorises them; measure after changing one.

#include "rt/pixel_rows.h"

#include <algorithm>
#include <array>

// On x86-64 such a function is compiled twice, and the loader picks the version that the processor can run.
// ThreadSanitizer is not yet running when the loader picks, and would crash.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VECTORISED [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define VECTORISED
#endif

namespace {

constexpr int AlphaShift = 24;

/// Two channels of a pixel. Which two depends on the byte order, and does not matter.
using ChannelPair [[gnu::may_alias]] = uint16_t;

/// a * b / 255, rounded. For bytes every step fits 16 bits, which doubles the pixels in a vector.
uint16_t scale(uint16_t a, uint16_t b) {
    const auto biased = static_cast<uint16_t>(a * b + 128);
    return static_cast<uint16_t>(uint32_t{biased} * 257 >> 16);
}

/// The same for loops that work on whole pixels.
uint32_t scaleWide(uint32_t a, uint32_t b) {
    return (a * b + 128) * 257 >> 16;
}

uint32_t alphaOf(uint32_t source, const Blend& blend) {
    return scaleWide((source >> AlphaShift) | (blend.opaqueSource ? FullAlpha : 0), blend.extraAlpha);
}

uint32_t replaced(uint32_t source, const Blend& blend) {
    return alphaOf(source, blend) << AlphaShift | (source & ~AlphaMask) |
           (blend.opaqueTarget ? AlphaMask : 0);
}

uint32_t laidOver(uint32_t target, uint32_t source, const Blend& blend) {
    const uint32_t alpha = alphaOf(source, blend);
    const uint32_t targetAlpha = (target >> AlphaShift) | (blend.opaqueTarget ? FullAlpha : 0);
    const uint32_t resultAlpha = alpha + scaleWide(targetAlpha, FullAlpha - alpha);
    // Vector units divide only floats, which is exact enough for whole numbers this small.
    const auto divisor = static_cast<float>(static_cast<int32_t>(resultAlpha + (resultAlpha == 0)));
    const auto channel = [&](int shift) {
        const uint32_t below = scaleWide(scaleWide(targetAlpha, target >> shift & 0xFF), FullAlpha - alpha);
        const uint32_t premultiplied = below + scaleWide(alpha, source >> shift & 0xFF);
        const auto dividend = static_cast<float>(static_cast<int32_t>(premultiplied * 255 + resultAlpha / 2));
        return static_cast<uint32_t>(static_cast<int32_t>(dividend / divisor)) << shift;
    };
    const uint32_t result = resultAlpha << AlphaShift | channel(16) | channel(8) | channel(0);
    const uint32_t keep = alpha == 0 ? ~0U : 0U;
    return (target & keep) | (result & ~keep);
}

bool allOpaque(const uint32_t* pixels, int32_t count) {
    uint32_t common = AlphaMask;
    for (int32_t i = 0; i < count; ++i) {
        common &= pixels[i];
    }
    return common == AlphaMask;
}

/// Copies the pixels of full alpha. True when all others were clear, as in most sprites and tiles.
bool copySolidPixels(uint32_t* target, const uint32_t* source, int32_t count) {
    uint32_t leftOver = 0;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t solid = source[i] >= AlphaMask ? ~0U : 0U;
        leftOver |= source[i] & ~solid;
        target[i] = (source[i] & solid) | (target[i] & ~solid);
    }
    return (leftOver & AlphaMask) == 0;
}

/// Over opaque pixels nothing is divided and all four channels are treated alike.
void layOverOpaque(uint32_t* target, const uint32_t* source, int32_t count, const Blend& blend) {
    constexpr int32_t ChunkSize = 320;
    constexpr uint32_t BothPairs = 0x10001;
    const auto extraAlpha = static_cast<uint16_t>(blend.extraAlpha);
    const uint32_t forcedAlpha = blend.opaqueSource ? FullAlpha : 0;
    static std::array<uint32_t, ChunkSize> alphas;
    for (int32_t start = 0; start < count; start += ChunkSize) {
        const int32_t size = std::min(ChunkSize, count - start);
        for (int32_t i = 0; i < size; ++i) {
            alphas[i] = (source[start + i] >> AlphaShift | forcedAlpha) * BothPairs;
        }
        auto* below = reinterpret_cast<ChannelPair*>(target + start);
        const auto* above = reinterpret_cast<const ChannelPair*>(source + start);
        const auto* pairAlphas = reinterpret_cast<const ChannelPair*>(alphas.data());
        for (int32_t i = 0; i < 2 * size; ++i) {
            const uint16_t alpha = scale(pairAlphas[i], extraAlpha);
            const auto rest = static_cast<uint16_t>(FullAlpha - alpha);
            const uint16_t low = scale(above[i] & 0xFF, alpha) + scale(below[i] & 0xFF, rest);
            const uint16_t high = scale(above[i] >> 8, alpha) + scale(below[i] >> 8, rest);
            below[i] = static_cast<uint16_t>(high << 8 | low);
        }
        for (int32_t i = 0; i < size; ++i) {
            target[start + i] |= AlphaMask;
        }
    }
}

template <int32_t Factor>
void magnifyBy(uint32_t* target, const uint32_t* source, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        target = std::fill_n(target, Factor, source[i] | AlphaMask);
    }
}

}  // namespace

uint32_t Blend::combine(uint32_t target, uint32_t source) const {
    return replace ? replaced(source, *this) : laidOver(target, source, *this);
}

VECTORISED void combineRow(uint32_t* target, const uint32_t* source, int32_t count, const Blend& blend) {
    // A copy, so that the compiler knows that writing pixels leaves it alone.
    const Blend mode = blend;
    if (mode.isOpaqueCopy()) return magnifyBy<1>(target, source, count);
    if (mode.replace) {
        std::transform(source, source + count, target, [&](uint32_t pixel) { return replaced(pixel, mode); });
        return;
    }
    if (mode.extraAlpha == FullAlpha && copySolidPixels(target, source, count)) return;
    if (mode.opaqueTarget || allOpaque(target, count)) return layOverOpaque(target, source, count, mode);
    for (int32_t i = 0; i < count; ++i) {
        target[i] = laidOver(target[i], source[i], mode);
    }
}

VECTORISED void fillRow(uint32_t* target, uint32_t pixel, int32_t count) {
    std::fill_n(target, count, pixel);
}

VECTORISED void magnifyRow(uint32_t* target, const uint32_t* source, int32_t count, int32_t factor) {
    switch (factor) {
    case 2: return magnifyBy<2>(target, source, count);
    case 3: return magnifyBy<3>(target, source, count);
    default: return magnifyBy<4>(target, source, count);
    }
}
