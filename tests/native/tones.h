#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

/// How far interleaved stereo at 44100 Hz strays from the sines that the test sounds were made of, played at
/// `gain`: the root mean square of the difference, as a part of the sines' amplitude.
inline double strayFromTones(std::span<const int16_t> samples, double leftPitch, double rightPitch,
                             double gain = 1) {
    const double amplitude = 16384 * gain;
    double squares = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / 2;
        const double pitch = i % 2 == 0 ? leftPitch : rightPitch;
        const double wanted = std::sin(2 * std::numbers::pi * pitch * static_cast<double>(frame) / 44100);
        squares += std::pow(samples[i] / amplitude - wanted, 2);
    }
    return std::sqrt(squares / static_cast<double>(samples.size()));
}

/// What the encoder loses. A single frame gained or dropped strays by twice as much.
constexpr double CodecStray = 0.025;
/// Repeating or skipping frames plays some of them up to two frames late.
constexpr double ResampledStray = 0.09;
