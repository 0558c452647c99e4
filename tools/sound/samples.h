#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <span>
#include <vector>

namespace tools::sound {

/// The mixer's own rate; it would resample any other coarsely.
constexpr int SampleRate = 44100;
constexpr double FullTurn = 2 * std::numbers::pi;

/// One channel, at full scale from -1 to 1.
using Signal = std::vector<float>;
/// One or two signals of the same length.
using Channels = std::vector<Signal>;

inline size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(std::span<const Signal> channels);
double rmsOf(std::span<const Signal> channels);
void amplify(Signal& signal, double gain);
/// Adds `part` from sample `start` on, lengthening `signal` as needed.
void addTo(Signal& signal, const Signal& part, size_t start, double gain);
/// Fades both ends, in seconds. The fades keep their power where one overlaps another.
void fadeEnds(Signal& signal, double attack, double release);

/// A band-pass filter whose band may move while it runs.
class Resonator {
public:
    /// The higher `sharpness` (Q), the narrower the band and the longer it rings.
    void tune(double hertz, double sharpness);
    double operator()(double input);

private:
    double step_ = 0;
    double damping_ = 1;
    double band_ = 0;
    double low_ = 0;
};

/// Writes 16-bit PCM.
void writeWav(const std::filesystem::path& path, const Channels& channels);

}  // namespace tools::sound
