// The recorded game through the real mixer, from the intro to the picture show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "support/child_process.h"

namespace {

constexpr double FullScale = 32767;
/// Half a second of stereo.
using Stretch = std::array<int16_t, 44100>;

/// In decibels of full scale.
double loudnessOf(const Stretch& stretch, const Stretch& without = {}) {
    // Starting at 1 keeps silence off the logarithm of zero: it comes out at about -137 dB.
    int64_t energy = 1;
    for (size_t i = 0; i < stretch.size(); ++i) {
        // Two samples can differ by 65535, whose square does not fit 32 bits signed.
        energy += int64_t{stretch[i] - without[i]} * (stretch[i] - without[i]);
    }
    return 20 * std::log10(std::sqrt(static_cast<double>(energy) / stretch.size()) / FullScale);
}

// Takes a copy, since it sorts. Of 600 values the 10th percentile is the one at index 60. An empty
// vector makes at() throw.
double percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

TEST(SolvedKeys, NeverClipAndKeepTheVoicesClearOfTheMusic) {
    constexpr double Speaking = -32;
    constexpr double Playing = -50;
    ChildProcess soundRun(MORVEK_REPLAY " sound");
    ChildProcess voicelessRun(MORVEK_REPLAY " voiceless");
    ChildProcess musicRun(MORVEK_REPLAY " music");

    int32_t peak = 0;
    std::vector<double> overMusic;
    std::vector<double> overAll;
    // The three runs are read in step, half a second at a time, until one of the reads fails.
    for (Stretch sound, voiceless, music; soundRun.read<int16_t>(sound) &&
                                          voicelessRun.read<int16_t>(voiceless) &&
                                          musicRun.read<int16_t>(music);) {
        const auto [lowest, highest] = std::ranges::minmax(sound);
        peak = std::max({peak, -lowest, +highest});
        // Taking the voiceless run away sample by sample leaves the voices, as long as both runs
        // keep the same course.
        const double voices = loudnessOf(sound, voiceless);
        if (voices < Speaking || loudnessOf(music) < Playing) continue;
        // Decibels subtract: voices at -20 over music at -30 give 10.
        overMusic.push_back(voices - loudnessOf(music));
        overAll.push_back(voices - loudnessOf(voiceless));
    }

    ASSERT_GT(overMusic.size(), 600U) << "less than five minutes of speech over music";
    std::cout << "peak " << 20 * std::log10(peak / FullScale) << " dB; in " << overMusic.size() / 2
              << " seconds of speech the voices are " << percentile(overMusic, 50)
              << " dB over the music (tenth "
              << "percentile " << percentile(overMusic, 10) << ") and " << percentile(overAll, 50)
              << " dB over all else\n";
    // A single sample at 32767 or -32767 is enough to fail this.
    EXPECT_LT(peak, FullScale);
    EXPECT_GT(percentile(overMusic, 50), 6);
    EXPECT_GT(percentile(overMusic, 10), 0);
}

}  // namespace
