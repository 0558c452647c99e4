#pragma once

#include <cmath>
#include <cstdint>

namespace tools {

/// A number from 0 to 1 that depends on nothing but its arguments.
inline double scatter(uint32_t seed, uint32_t column, uint32_t row) {
    uint32_t bits = seed * 0x9E3779B1U + column * 0x85EBCA77U + row * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 13) * 0x297A2D39U;
    return (bits >> 16) / 65535.0;
}

/// Rolling values from 0 to 1, with a hill or a hollow at every whole x and y.
/// They repeat after `period` in x.
inline double swell(uint32_t seed, double x, double y, int period = INT32_MAX) {
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const auto along = [&](int r) {
        return std::lerp(scatter(seed, column % period, r), scatter(seed, (column + 1) % period, r),
                         eased(x - column));
    };
    return std::lerp(along(row), along(row + 1), eased(y - row));
}

}  // namespace tools
