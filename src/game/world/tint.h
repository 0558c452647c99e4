#pragma once

#include <array>
#include <cstdint>

#include "rt/array.h"

/// Factors for red, green and blue.
using Tint = JArr<float>;

/// What a tint makes of every colour.
class Recolouring {
public:
    /// Leaves them as they are.
    Recolouring() : Recolouring(Tint{1.0F, 1.0F, 1.0F}) {}
    explicit Recolouring(const Tint& tint);

    /// Channel 0 is red, 1 green and 2 blue.
    uint8_t component(int32_t channel, uint8_t value) const { return components[channel][value]; }

    /// Of 0xAARRGGBB; the alpha stays.
    uint32_t pixel(uint32_t plain) const {
        const auto channel = [&](int32_t index, int32_t shift) {
            return uint32_t{component(index, static_cast<uint8_t>(plain >> shift))} << shift;
        };
        return (plain & 0xFF000000) | channel(0, 16) | channel(1, 8) | channel(2, 0);
    }

private:
    std::array<std::array<uint8_t, 256>, 3> components{};
};
