#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>

#include "content/sound/listening.h"
#include "support/headless.h"

namespace {

using Headless::pullAudio;

/// The shares of full scale that the tune, the ambient loop and the clips may reach. They add up to less than
/// 1, so the mix cannot clip even when all their peaks meet.
constexpr double TuneShare = 0.3, AmbienceShare = 0.11, ClipsShare = 0.58;
static_assert(TuneShare + AmbienceShare + ClipsShare < 1);

/// In decibels of full scale, as the player hears them.
constexpr double QuietestTune = -31, LoudestTune = -27.5, QuietestVoice = -22.5;

double decibels(double share) {
    return 20 * std::log10(share);
}

Excerpt excerpt(const Recording& recording, int32_t firstFrame, int32_t frames) {
    return Excerpt(recording).subspan(2 * firstFrame, 2 * frames);
}

/// The sharpest corner in the wave, which is what a click is.
int32_t sharpestBend(Excerpt wave) {
    int32_t bend = 0;
    for (size_t i = 4; i < wave.size(); ++i) {
        bend = std::max(bend, std::abs(wave[i] - 2 * wave[i - 2] + wave[i - 4]));
    }
    return bend;
}

std::string nameOf(const testing::TestParamInfo<Cue>& info) {
    return std::filesystem::path(info.param.name).filename();
}

class Loop : public Listening, public testing::WithParamInterface<Cue> {
protected:
    static constexpr int32_t Overrun = toFrames(0.5);

    void SetUp() override {
        Listening::SetUp();
        seam = framesOf(GetParam());
        const auto loop = startLoop(GetParam());
        heard = pullAudio(seam + Overrun);
    }

    /// Near the seam the sound may sink by `deepestDip` decibels from its usual level.
    void expectSeamless(double deepestDip) const {
        constexpr int32_t Join = 3, Near = toFrames(0.05);
        constexpr double CodingError = FullScale / 1000;  // the two ends are encoded apart
        const int32_t usualBend = std::max(sharpestBend(excerpt(heard, seam - Near, Near)),
                                           sharpestBend(excerpt(heard, seam, Near)));
        EXPECT_LE(sharpestBend(excerpt(heard, seam - Join, 2 * Join)), 2 * usualBend + CodingError)
            << "a click";

        double quietest = 0;
        for (int32_t frame = seam - Overrun; frame + Near <= seam + Overrun; frame += Near) {
            quietest = std::min(quietest, loudnessOf(excerpt(heard, frame, Near)));
        }
        EXPECT_GT(quietest, loudnessOf(heard) - deepestDip) << "a gap";

        // The player goes back to the start at once: after the seam comes the opening, sample for sample.
        EXPECT_TRUE(std::ranges::equal(excerpt(heard, seam, Overrun), excerpt(heard, 0, Overrun)))
            << "frames lost or added at the seam";
    }

    int32_t seam = 0;
    Recording heard;
};

using Tune = Loop;
TEST_P(Tune, IsALongSeamlessLoopAsLoudAsTheOthers) {
    EXPECT_GE(seam, toFrames(45));
    EXPECT_LT(peakOf(heard), decibels(TuneShare));
    const double loudness = loudnessOf(heard);
    EXPECT_GT(loudness, QuietestTune);
    EXPECT_LT(loudness, LoudestTune);
    expectSeamless(25);
}
INSTANTIATE_TEST_SUITE_P(Sounds, Tune, testing::ValuesIn(Tunes), nameOf);

using AmbientLoop = Loop;
TEST_P(AmbientLoop, IsASeamlessLoopBeneathTheMusic) {
    EXPECT_GE(seam, toFrames(15));
    EXPECT_LT(peakOf(heard), decibels(AmbienceShare));
    const double loudness = loudnessOf(heard);
    EXPECT_GT(loudness, -48);
    EXPECT_LT(loudness, QuietestTune - 3);
    expectSeamless(12);
}
INSTANTIATE_TEST_SUITE_P(Sounds, AmbientLoop, testing::ValuesIn(AmbientLoops), nameOf);

using Sounds = Listening;

TEST_F(Sounds, ClipsAreAudibleAndUnclippedAndStartAndEndInSilence) {
    for (const Cue& cue : joined({Effects, Voices})) {
        SCOPED_TRACE(cue.name);
        const Recording heard = recordClip(cue);
        const double peak = peakOf(heard);
        EXPECT_GT(peak, -27);
        EXPECT_LT(peak, decibels(cue.volume) - 1);
        EXPECT_LT(peakOf(Excerpt(heard).first(2)), peak - 20);
        EXPECT_LT(peakOf(Excerpt(heard).last(2 * toFrames(0.002))), peak - 35);
        const double offset = std::accumulate(heard.begin(), heard.end(), 0.0) / heard.size();
        EXPECT_LT(std::abs(offset), FullScale / 1000);
    }
}

TEST_F(Sounds, VoicesAreShortAndStandClearOfTheLoudestTune) {
    static_assert(QuietestVoice >= LoudestTune + 5);
    for (const Cue& cue : Voices) {
        EXPECT_LT(framesOf(cue), toFrames(0.2)) << cue.name;
        EXPECT_GT(loudnessOf(recordClip(cue)), QuietestVoice) << cue.name;
    }
}

/// The wave of a sound's opening, thinned out and scaled to a length of 1, whatever its level.
std::vector<double> shapeOf(Recording opening) {
    constexpr size_t Stride = 16;
    opening.resize(2 * toFrames(0.4));
    std::vector<double> shape;
    for (size_t i = 0; i < opening.size(); i += Stride) shape.push_back(opening[i]);
    const double length = std::sqrt(std::inner_product(shape.begin(), shape.end(), shape.begin(), 0.0));
    for (double& value : shape) value /= length;
    return shape;
}

TEST_F(Sounds, NoneIsACopyOfAnother) {
    std::map<std::string, std::vector<double>> shapes;
    for (const Cue& cue : joined({Tunes, AmbientLoops, Effects, Voices})) {
        const auto playing = startLoop(cue);
        const std::vector<double> shape = shapeOf(pullAudio(toFrames(0.4)));
        for (const auto& [name, other] : shapes) {
            const double likeness = std::inner_product(shape.begin(), shape.end(), other.begin(), 0.0);
            EXPECT_LT(std::abs(likeness), 0.9) << cue.name << " and " << name;
        }
        shapes[cue.name] = shape;
    }
    EXPECT_EQ(shapes.size(), 73U);
}

TEST_F(Sounds, TakeLessThanFifteenMegabytes) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MORVEK_BAKED_DIR "/res/sound")) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LT(bytes, 15'000'000U);
}

class BusiestMoment : public Listening {
protected:
    /// The bells ring, the friar walks, and a speaker sounds on every tick on which he can: two in three.
    Recording record(size_t speaker) const {
        constexpr int32_t Ticks = 54, TickFrames = toFrames(0.066), TicksPerStep = 4;
        Recording heard;
        play("campanas");
        for (int32_t tick = 0; tick < Ticks; ++tick) {
            if (tick % TicksPerStep == 0) play(tick / TicksPerStep % 2 == 0 ? "paso1" : "paso2");
            // These takes follow each other in every possible pair.
            constexpr size_t Takes[] = {0, 0, 1, 1, 2, 2, 0, 2, 1, 0};
            if (tick % 3 != 2) play(Voices[3 * speaker + Takes[tick % std::size(Takes)]].name);
            const Recording more = pullAudio(TickFrames);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        clips.at("campanas").sound->stop();
        return heard;
    }

    void play(const std::string& name) const { clips.at(name).sound->play(clips.at(name).volume); }

    void SetUp() override {
        Listening::SetUp();
        for (const Cue& cue : joined({Effects, Voices})) clips[cue.name] = {loadClip(cue), cue.volume};
    }

private:
    struct Loaded {
        std::unique_ptr<Sound> sound;
        double volume = 0;
    };
    std::map<std::string, Loaded> clips;
};

TEST_F(BusiestMoment, BellsStepsAndAnyVoiceKeepToTheirShare) {
    for (size_t speaker = 0; speaker < Voices.size() / 3; ++speaker) {
        EXPECT_LT(peakOf(record(speaker)), decibels(ClipsShare)) << Voices[3 * speaker].name;
    }
}

TEST_F(BusiestMoment, LeavesHeadroomWithTheChoirTheWindAndTheChurchDoorsOnTop) {
    const auto choir = startLoop({"bgm/church", 0.8});
    const auto wind = startLoop({"viento", 0.6});
    constexpr size_t Abbot = 2;
    for (const char* door : {"puerta_a", "puerta_c"}) {
        play(door);  // both leaves
        play(door);
        EXPECT_LT(peakOf(record(Abbot)), -1) << door;
    }
}

}  // namespace
