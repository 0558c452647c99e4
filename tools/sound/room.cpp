#include "sound/room.h"

#include <array>
#include <numeric>

namespace tools::sound {
namespace {

/// Lengths in samples, all prime, so that their echoes never fall into a pattern.
constexpr std::array<size_t, 8> WallDistances = {1123, 1459, 1777, 2111, 2539, 2903, 3389, 3907};
constexpr std::array<size_t, 4> ScatterDistances = {113, 199, 337, 557};
/// The share of a sample that passes a wall at once; the rest is smeared, which dulls every echo a little.
constexpr double WallBrightness = 0.6;

/// Turns each sharp echo into a dense patter: a chain of all-pass filters.
Signal scattered(Signal signal) {
    constexpr float Feedback = 0.62F;
    for (const size_t distance : ScatterDistances) {
        Signal delay(distance);
        for (size_t i = 0; i < signal.size(); ++i) {
            const float late = delay[i % distance];
            const float early = signal[i] + Feedback * late;
            delay[i % distance] = early;
            signal[i] = late - Feedback * early;
        }
    }
    return signal;
}

/// A network of delays that all feed each other. The walls belong to the channels in turn.
Channels echoes(const Channels& dry, double seconds) {
    constexpr size_t Walls = WallDistances.size();
    Channels input, output(dry.size(), Signal(dry.front().size()));
    for (const Signal& signal : dry) input.push_back(scattered(signal));

    std::array<Signal, Walls> paths;
    std::array<double, Walls> kept{}, arriving{};
    for (size_t wall = 0; wall < Walls; ++wall) {
        paths[wall].resize(WallDistances[wall]);
        kept[wall] = fromDecibels(-60.0 * WallDistances[wall] / toSamples(seconds));
    }
    for (size_t i = 0; i < dry.front().size(); ++i) {
        for (size_t wall = 0; wall < Walls; ++wall) {
            const double echo = paths[wall][i % WallDistances[wall]] * kept[wall];
            arriving[wall] += WallBrightness * (echo - arriving[wall]);
            output[wall % dry.size()][i] += arriving[wall];
        }
        const double shared = std::accumulate(arriving.begin(), arriving.end(), 0.0) * 2 / Walls;
        for (size_t wall = 0; wall < Walls; ++wall) {
            paths[wall][i % WallDistances[wall]] =
                input[wall % dry.size()][i] + arriving[(wall + 1) % Walls] - shared;
        }
    }
    return output;
}

}  // namespace

void addRoom(Channels& channels, double seconds, double wet) {
    for (Signal& signal : channels) signal.resize(signal.size() + toSamples(seconds));
    const Channels room = echoes(channels, seconds);
    const double gain = wet * rmsOf(channels) / rmsOf(room);
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        addTo(channels[channel], room[channel], 0, gain);
    }
}

}  // namespace tools::sound
