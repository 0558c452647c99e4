#pragma once

// The renderer's inner loops: what happens to one row of pixels, once clipping is done.

#include <cstdint>

inline constexpr uint32_t AlphaMask = 0xFF000000;
inline constexpr uint32_t FullAlpha = 255;

/// How source pixels meet target pixels during one drawing operation.
struct Blend {
    /// 0..255; scales the source's own alpha.
    uint32_t extraAlpha;
    /// The source takes the target pixel's place instead of being laid over it.
    bool replace;
    /// The source's alpha bytes are ignored and count as full.
    bool opaqueSource;
    /// The target's alpha is full and stays so.
    bool opaqueTarget;

    /// Whether each source pixel simply arrives, with full alpha.
    bool isOpaqueCopy() const { return opaqueSource && extraAlpha == FullAlpha; }

    uint32_t combine(uint32_t target, uint32_t source) const;
};

/// Does to each pixel what Blend::combine does, many times faster.
void combineRow(uint32_t* target, const uint32_t* source, int32_t count, const Blend& blend);

void fillRow(uint32_t* target, uint32_t pixel, int32_t count);

/// Writes `count` source pixels `factor` times each (2, 3 or 4), with full alpha.
void magnifyRow(uint32_t* target, const uint32_t* source, int32_t count, int32_t factor);
