/*
 * Plays short tones through the mixer and judges what the headless device would have received.
 * `pullAudio` takes the device's part: a call mixes the next frames and returns them as
 * interleaved left and right samples. Several tests compare these with ideal sines of 440 and 660
 * through `strayFromTones`; others feed the loaders damaged files, or pull from a second thread
 * while the game's side starts, stops and destroys its sounds.
 */
#include "native/audio.h"

#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "native/in_shell.h"
#include "native/tones.h"
#include "support/headless.h"

namespace {

using Headless::pullAudio;

/// The length of every test sound, in frames of the mix.
constexpr int32_t Length = 4410;

bool nothingIsHeard() {
    return std::ranges::all_of(pullAudio(256), [](int16_t sample) { return sample == 0; });
}

/// Where the page after the codebooks begins.
size_t endOfHeaders(const std::string& file) {
    // Byte 5 and "vorbis" open the Vorbis setup header, which holds the codebooks; the next "OggS"
    // is the mark that starts the following page.
    return file.find("OggS", file.find("\5vorbis"));
}

class Audio : public testing::Test {
protected:
    Audio() {
        baseDir = MORVEK_TEST_SOUNDS_DIR;
        initAudio();
    }
    ~Audio() override {
        shutdownAudio();
        // The flag outlives the fixture, so a test that cleared it must not leave the next one
        // without a device.
        Headless::audioAvailable = true;
    }

    /// Makes `bytes` the file "/other.ogg".
    void provide(const std::string& bytes) {
        folder.write("other.ogg", bytes);
        baseDir = folder.path();
    }

    const jstring stereo = u"/stereo.ogg";
    const std::string stereoBytes = contentsOf(MORVEK_TEST_SOUNDS_DIR "stereo.ogg");
    ScratchFolder folder;
};

struct Recording {
    jstring path;
    double rightPitch;
    double tolerance;
};

const Recording Recordings[] = {
    {u"/stereo.ogg", 660, CodecStray},
    {u"/slow_mono.ogg", 440, ResampledStray},
    {u"/fast_stereo.ogg", 660, ResampledStray},
};

TEST_F(Audio, ATrackOfAnyRateLoopsAtItsPitchOnBothChannels) {
    for (const Recording& recording : Recordings) {
        const auto track = Music::load(recording.path);
        EXPECT_TRUE(nothingIsHeard());
        track->setVolume(0.5);
        track->play(0);
        // Four lengths cross the loop's seam three times; a gap there would shift the phase and
        // show as stray.
        EXPECT_LT(strayFromTones(pullAudio(4 * Length), 440, recording.rightPitch, 0.5), recording.tolerance)
            << toUtf8(recording.path);
        EXPECT_TRUE(track->isPlaying());
    }
}

TEST_F(Audio, AClipOfAnyRatePlaysOnceAtItsPitchOnBothChannels) {
    for (const Recording& recording : Recordings) {
        const auto clip = Sound::load(recording.path);
        clip->play(0.5);
        // Two pulls rather than one, so that the clip has to carry its position from one mix to
        // the next: 1000 + 3410 = 4410 frames, after which it is over.
        std::vector<int16_t> heard = pullAudio(1000);
        std::ranges::copy(pullAudio(Length - 1000), std::back_inserter(heard));
        EXPECT_LT(strayFromTones(heard, 440, recording.rightPitch, 0.5), recording.tolerance)
            << toUtf8(recording.path);
        EXPECT_TRUE(nothingIsHeard());
    }
}

TEST_F(Audio, StoppingATrackRewindsItAndReleasingItSilencesItForGood) {
    const auto track = Music::load(stereo);
    track->play(1);
    const std::vector<int16_t> opening = pullAudio(3000);
    track->stop();
    EXPECT_FALSE(track->isPlaying());
    EXPECT_TRUE(nothingIsHeard());
    track->play(1);
    EXPECT_EQ(pullAudio(3000), opening);

    track->release();
    EXPECT_FALSE(track->isPlaying());
    track->stop();
    track->play(1);
    EXPECT_TRUE(nothingIsHeard());
}

TEST_F(Audio, ATrackTakesAnyVolumeFromZeroUp) {
    const auto track = Music::load(stereo);
    track->setVolume(-0.5);
    // This and the negative volume are ignored, and the initial 1.0 stays. NaN compares false with
    // everything, so a plain test for less than zero would let it in.
    track->setVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(track->getVolume(), 1.0);
    track->setVolume(0);
    EXPECT_EQ(track->getVolume(), 0.0);
}

TEST_F(Audio, EveryPlayingIsSummedAndAClipStopsOnlyItsOwn) {
    const auto track = Music::load(stereo);
    const auto twice = Sound::load(stereo);
    const auto once = Sound::load(stereo);
    track->setVolume(0.25);
    track->play(1);
    twice->play(0.5);
    once->play(0.25);
    twice->play(0.5);
    // 0.25 + 0.5 + 0.25 + 0.5 = 1.5; stopping `twice` ends both of its playings and leaves 0.5. At
    // 44100 frames a second, half of Length holds 22 whole waves of 440 and 33 of 660, so the
    // second pull starts in phase again.
    EXPECT_LT(strayFromTones(pullAudio(Length / 2), 440, 660, 1.5), CodecStray);
    twice->stop();
    EXPECT_LT(strayFromTones(pullAudio(Length / 2), 440, 660, 0.5), CodecStray);
}

TEST_F(Audio, ALoudSumIsClippedAndDoesNotWrap) {
    const auto clip = Sound::load(stereo);
    // A tone that peaks near 16384, as write_tone makes, would reach 49152. Wrapped into 16 bits
    // that is -16384, so the sign tells clipping from wrapping.
    clip->play(3);
    const std::vector<int16_t> heard = pullAudio(100);
    // The left channel's first crest and trough.
    EXPECT_EQ(heard[2 * 25], 32767);
    EXPECT_EQ(heard[2 * 75], -32767);
}

TEST_F(Audio, OnlyAMissingTrackIsReported) {
    EXPECT_EQ(errorsDuring([] { EXPECT_EQ(Music::load(u"/res/none.ogg"), nullptr); }),
              "falta audio: /res/none.ogg\n");
    EXPECT_EQ(errorsDuring([] { EXPECT_EQ(Sound::load(u"/res/none.ogg"), nullptr); }), "");
}

TEST_F(Audio, AFileWithDamagedHeadersLoadsAndIsNeverHeard) {
    // The identification and the comments, which are full of lengths, and the start of the codebooks.
    constexpr size_t Damageable = 200;
    for (size_t position = 0; position < Damageable; ++position) {
        std::string flipped = stereoBytes;
        // Each position is damaged in two ways: seven bits of its byte are flipped, or the file is
        // cut short there, which at 0 leaves an empty file.
        flipped[position] ^= 0x7F;
        for (const std::string& damaged : {flipped, stereoBytes.substr(0, position)}) {
            provide(damaged);
            const auto track = Music::load(u"/other.ogg");
            const auto clip = Sound::load(u"/other.ogg");
            ASSERT_TRUE(track && clip) << position;
            track->stop();
            track->play(1);
            clip->play(1);
            ASSERT_TRUE(nothingIsHeard()) << position;
        }
    }
}

TEST_F(Audio, DamageAfterTheHeadersNeitherStopsTheLoadNorHangsTheMix) {
    for (size_t position = endOfHeaders(stereoBytes); position < stereoBytes.size(); position += 23) {
        std::string flipped = stereoBytes;
        flipped[position] ^= 0x7F;
        for (const std::string& damaged : {flipped, stereoBytes.substr(0, position)}) {
            provide(damaged);
            const auto track = Music::load(u"/other.ogg");
            const auto clip = Sound::load(u"/other.ogg");
            ASSERT_TRUE(track && clip) << position;
            track->play(1);
            clip->play(1);
            pullAudio(2 * Length);
        }
    }
}

TEST_F(Audio, ATrackWithNothingAfterItsHeadersEndsWhateverItsRate) {
    for (const std::string name : {"stereo.ogg", "slow_mono.ogg"}) {
        const std::string whole = contentsOf(MORVEK_TEST_SOUNDS_DIR + name);
        provide(whole.substr(0, endOfHeaders(whole)));
        const auto track = Music::load(u"/other.ogg");
        track->play(1);
        // With nothing to decode, the first pull finds the end and stops the track. The mono file
        // is the one that has to be resampled.
        EXPECT_TRUE(nothingIsHeard()) << name;
        EXPECT_FALSE(track->isPlaying()) << name;
    }
}

TEST_F(Audio, WithoutADeviceTracksKeepTheirStateAndClipsDoNotPileUp) {
    shutdownAudio();
    Headless::audioAvailable = false;
    EXPECT_EQ(errorsDuring(initAudio), "audio no disponible: el juego seguira en silencio\n");
    const auto track = Music::load(stereo);
    const auto clip = Sound::load(stereo);
    track->play(1);
    clip->play(1);
    EXPECT_TRUE(track->isPlaying());

    Headless::audioAvailable = true;
    initAudio();
    // A clip that had waited for the device would double the tone here.
    EXPECT_LT(strayFromTones(pullAudio(Length), 440, 660), CodecStray) << "the track alone";
}

// It is the sanitizers that see a fault here.
TEST_F(Audio, TracksAndClipsComeAndGoWhileTheDeviceMixes) {
    std::atomic<int32_t> pulls = 0;
    // Declared after `pulls`, so that its destructor stops and joins the thread before the counter
    // goes.
    std::jthread device([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pullAudio(64);
            pulls.fetch_add(1, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    const auto letItMix = [&] {
        // Two more, since the pull under way may have begun before the last change; the second
        // surely began after it. Relaxed order ties no other memory to the counter, so it hides no
        // race from a thread sanitizer.
        const int32_t until = pulls.load(std::memory_order_relaxed) + 2;
        while (pulls.load(std::memory_order_relaxed) < until) {
            std::this_thread::yield();
        }
    };
    for (int32_t round = 0; round < 20; ++round) {
        const auto track = Music::load(stereo);
        const auto clip = Sound::load(stereo);
        track->play(1);
        clip->play(1);
        letItMix();
        track->setVolume(0.5);
        // Every other time they are destroyed while they play.
        if (round % 2 == 0) track->stop();
        letItMix();
        if (round % 2 == 0) clip->stop();
        letItMix();
    }
    EXPECT_TRUE(nothingIsHeard());
}

// Here too: the device's thread ends the track while the game asks after it.
TEST_F(Audio, ATrackThatEndsWhileTheDeviceMixesIsSeenToEnd) {
    provide(stereoBytes.substr(0, endOfHeaders(stereoBytes)));
    const auto track = Music::load(u"/other.ogg");
    track->play(1);
    std::jthread device([] { pullAudio(64); });
    for (int32_t looks = 0; looks < 1'000'000 && track->isPlaying(); ++looks) {
        std::this_thread::yield();
    }
    // After the join the pull is over, so the answer is final even if the looks ran out first.
    device.join();
    EXPECT_FALSE(track->isPlaying());
}

}  // namespace
