#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "native/audio.h"

/// A sound's name below res/sound/, and the highest volume at which the game plays it.
struct Cue {
    std::string name;
    double volume = 1;

    friend std::ostream& operator<<(std::ostream& stream, const Cue& cue) { return stream << cue.name; }
};

extern const std::vector<Cue> Tunes, AmbientLoops, Effects, Voices;
std::vector<Cue> joined(std::initializer_list<std::vector<Cue>> lists);

/// What the mixer put out: interleaved stereo.
using Recording = std::vector<int16_t>;
using Excerpt = std::span<const int16_t>;

constexpr double FullScale = 32767;
constexpr int32_t toFrames(double seconds) {
    return static_cast<int32_t>(seconds * MixRate);
}

/// Both in decibels of full scale.
double peakOf(Excerpt excerpt);
double loudnessOf(Excerpt excerpt);

/// Opens the game's mixer on the baked sounds.
class Listening : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The sound is heard for as long as the result is kept. Both throw when it is missing.
    static std::unique_ptr<Music> startLoop(const Cue& cue);
    static std::unique_ptr<Sound> loadClip(const Cue& cue);

    /// The whole of a clip, alone.
    static Recording recordClip(const Cue& cue);
    /// How long the file says that it is.
    static int32_t framesOf(const Cue& cue);
};
