#pragma once

#include <cstdint>
#include <string_view>

#include "rt/object.h"

/// The seed option. While it is negative, generators are seeded from the clock.
inline int64_t fixedSeed = -1;

/// A 48-bit linear congruential generator.
class JRandom : public JObj {
public:
    /// Starts from the clock, or from `fixedSeed`, which it then counts up. The game uses newNamedRandom.
    JRandom();
    explicit JRandom(uint64_t start);

    /// A value of 1 to 32 random bits.
    int32_t next(int32_t bits);
    int32_t nextInt() { return next(32); }
    /// In 0..bound-1. Raises IllegalArgumentException unless the bound is positive.
    int32_t nextIntBounded(int32_t bound);
    /// In [0, 1).
    float nextFloat() { return static_cast<float>(next(24)) * 0x1p-24F; }

private:
    uint64_t seed;
};

/// A generator whose sequence, under a fixed seed, depends on its key and not on the order of creation.
JRandom newNamedRandom(std::string_view siteKey);
