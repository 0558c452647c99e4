// What comes out of the mixer, against the files decoded on their own.

#include <algorithm>
#include <cmath>

#include "game/story/story.h"
#include "native/vorbis.h"
#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/presenting.h"
#include "rt/resources.h"
#include "support/headless.h"

namespace {

constexpr int32_t FramesHeard = MixRate / 2;
// Two samples to a frame, one for each channel.
constexpr size_t SamplesHeard = 2 * FramesHeard;

std::unique_ptr<Bytes> fileOf(const std::string& name) {
    return readFileBytesOrThrow(jstringFromUtf8(resolvePath("res/sound/" + name + ".ogg")));
}

/// Listens for half a second.
testing::AssertionResult hears(const std::vector<float>& expected) {
    // In units of the 16-bit sample, which leaves room for rounding. Each call pulls new audio and
    // so moves the mixer on by half a second, whether or not the comparison succeeds. A later
    // check of the same loop has to skip what was already heard, by way of `earlier` in loop().
    constexpr float Tolerance = 2;
    const std::vector<int16_t> heard = Headless::pullAudio(FramesHeard);
    for (size_t i = 0; i < SamplesHeard; ++i) {
        // The expected sum may exceed full scale, so it is clipped before it is scaled.
        const float wanted = std::clamp(expected[i], -1.0F, 1.0F) * INT16_MAX;
        if (std::abs(heard[i] - wanted) > Tolerance) {
            return testing::AssertionFailure() << "sample " << i << " is " << heard[i] << ", not " << wanted;
        }
    }
    return testing::AssertionSuccess();
}

std::vector<float> silence() {
    return std::vector<float>(SamplesHeard);
}

/// The half second of a loop that follows `earlier` others.
std::vector<float> loop(const std::string& name, float volume, int32_t earlier = 0) {
    const auto stream = VorbisStream::open(fileOf(name));
    std::vector<float> samples;
    // addTo adds to what the buffer holds, so each pass begins with an empty one and just the last
    // is kept. With `earlier` at 1, the first half second is decoded and dropped and the second
    // returned.
    for (int32_t i = 0; i <= earlier; ++i) {
        samples = silence();
        stream->addTo(samples, volume);
    }
    // Were the expected stretch itself silent, a mixer that plays nothing would pass.
    EXPECT_GT(std::ranges::max(samples), 0.001F) << name << " cannot be told from silence";
    return samples;
}

std::vector<float> clip(const std::string& name, float volume) {
    std::vector<int16_t> decoded = decodeClip(*fileOf(name));
    // Pads a shorter clip with silence and cuts a longer one, to match what hears() compares.
    decoded.resize(SamplesHeard);
    std::vector<float> samples;
    // -INT16_MIN is 32768, so a sample of 16384 at volume 0.6 becomes 0.3.
    for (const int16_t sample : decoded) samples.push_back(sample * volume / -INT16_MIN);
    return samples;
}

// Starts each test from silence: whatever the start of the game set playing is stopped, since
// hears() compares the whole mix and not a single source.
class Hearing : public Presenting {
protected:
    void SetUp() override {
        startAlone();
        hush();
    }

    static void hush() {
        Game::game->ambience->stopAmbient();
        Game::music->stopAllTracks();
        for (int32_t id = 0; id < Sounds::clips.length; ++id) Sounds::stopSound(id);
    }

    static void playMusicAt(Hour hour) {
        Clock::hour = hour;
        Game::music->playMusicForHour();
    }

    static void fade(int32_t frameCount) {
        for (int32_t i = 0; i < frameCount; ++i) Game::music->updateMusicFade();
    }
};

TEST_F(Hearing, MusicFollowsTheHourOnceTheFriarIsWelcomed) {
    // Until the friar is welcomed, choosing the hour's music leaves silence, even when another
    // track was playing.
    Game::music->playTrack(MusicManager::incidentalTrack);
    playMusicAt(Hour::Terce);
    EXPECT_TRUE(hears(silence()));

    Story::setEventFlag(Flag::Welcomed);
    // Indexed by the hour's number. Neighbouring hours have different pieces, so each is expected
    // from its beginning.
    const std::pair<const char*, float> byHour[] = {
        {"bgm/night1", 1.0F}, {"bgm/church", 0.8F}, {"bgm/day1", 0.5F},  {"bgm/church", 0.8F},
        {"bgm/day2", 0.5F},   {"bgm/church", 0.8F}, {"bgm/night1", 1.0F}};
    for (int32_t hour = 0; hour < HoursPerDay; ++hour) {
        playMusicAt(static_cast<Hour>(hour));
        EXPECT_TRUE(hears(loop(byHour[hour].first, byHour[hour].second))) << "hour " << hour;
    }
    // The last hour of the table already plays night1. Asking for it again must not restart it,
    // hence the second half second.
    playMusicAt(Hour::Night);
    EXPECT_TRUE(hears(loop("bgm/night1", 1.0F, 1))) << "the same piece goes on";
}

TEST_F(Hearing, FadesStopAtThePiecesOwnVolumeAndAtSilence) {
    // Ten updates reach 0.2, or 0.02 each. A hundred more would go far beyond 0.5, where the
    // volume has to stop.
    Game::music->fadeInTrack(MusicManager::dayTrack2, 0.5);
    fade(10);
    EXPECT_TRUE(hears(loop("bgm/day2", 0.2F)));
    fade(100);
    EXPECT_TRUE(hears(loop("bgm/day2", 0.5F, 1)));

    Game::music->fadeOutMusic(MusicManager::SlowFade);
    // The slow fade takes 0.01 an update: twenty bring 0.5 down to 0.3. The piece has gone on
    // throughout, so this is its third half second.
    fade(20);
    EXPECT_TRUE(hears(loop("bgm/day2", 0.3F, 2)));
    fade(100);
    EXPECT_TRUE(hears(silence()));

    Game::music->fadeOutMusic(MusicManager::QuickFade);
    Game::music->playTrack(MusicManager::churchTrack);
    // If the fade out asked for above were still at work, these ten updates would bring the church
    // piece below its 0.8.
    fade(10);
    EXPECT_TRUE(hears(loop("bgm/church", 0.8F))) << "a new piece ends the fade";
}

TEST_F(Hearing, MusicSwitchedOnAgainPlaysWhatWasChosenMeanwhile) {
    Story::setEventFlag(Flag::Welcomed);
    tap(Key::Escape);
    hush();
    playMusicAt(Hour::Terce);
    choose(PauseMenu::MusicSwitch);
    EXPECT_TRUE(hears(silence()));
    // The hour changes while the music is off. Switching it on must start the piece for Vespers,
    // from its beginning, and not the one for Terce.
    playMusicAt(Hour::Vespers);
    EXPECT_TRUE(hears(silence()));
    choose(PauseMenu::MusicSwitch);
    EXPECT_TRUE(hears(loop("bgm/church", 0.8F)));
}

TEST_F(Hearing, TheSoundModesTakeAwayTheVoicesAndThenAllButTheMusic) {
    const auto play = [](int32_t id) {
        // Each clip is heard alone, without the rest of an earlier one or the ambience.
        hush();
        Sounds::playSound(id);
    };
    tap(Key::Escape);
    // Voice ids count from the character's first clip and the files from 1, so abbotVoice + 1 is
    // vozabad2.
    play(Sounds::abbotVoice + 1);
    EXPECT_TRUE(hears(clip("voces/vozabad2", 0.6F)));

    // The first change of mode silences the voices but leaves other clips, such as the pen. The
    // second, below, silences the bells and the ambience too, and the third brings everything
    // back.
    choose(PauseMenu::SoundMode);
    play(Sounds::abbotVoice);
    EXPECT_TRUE(hears(silence()));
    play(Sounds::penClip);
    EXPECT_TRUE(hears(clip("pluma", 0.2F)));

    hush();
    visit(AtTheGate, 1, Hour::Sext);
    choose(PauseMenu::SoundMode);
    Sounds::playSound(Sounds::bellsClip);
    // A second visit gives the ambience a chance to start again, which this mode must refuse.
    visit(AtTheGate, 1, Hour::Sext);
    EXPECT_TRUE(hears(silence()));

    choose(PauseMenu::SoundMode);
    EXPECT_TRUE(hears(loop("pajaros", 0.6F)));
    play(Sounds::librarianVoice + 2);
    EXPECT_TRUE(hears(clip("voces/vozdunstavo3", 0.6F)));
}

TEST_F(Hearing, AnIdWithoutAClipIsSilentAndOneBeyondTheTableIsReported) {
    const auto playAll = [] {
        // An id of -1 is accepted in silence like the unused ones, whereas 60 leads to an
        // exception that is reported as text and does not reach the caller.
        for (const int32_t id : {-1, 0, 3, 4}) Sounds::playSound(id);
    };
    EXPECT_EQ(errorsDuring(playAll), "");
    EXPECT_THAT(errorsDuring([] { Sounds::playSound(60); }), testing::StartsWith("Excepcion: "));
    EXPECT_TRUE(hears(silence()));
}

TEST_F(Hearing, StoppingTheAmbienceWhenNoLoopPlaysKeepsTheOneChosen) {
    Ambience& ambience = *Game::game->ambience;
    visit(AtTheGate, 1, Hour::Sext);
    ambience.stopAmbient();
    EXPECT_EQ(ambience.currentAmbient, Ambience::None);
    EXPECT_TRUE(hears(silence()));

    // As a loop whose file is missing leaves it.
    ambience.currentAmbient = Ambience::Birds;
    // With no loop playing, the call must leave currentAmbient as it is, whereas the first call,
    // which had a loop to stop, set it to None.
    ambience.stopAmbient();
    EXPECT_EQ(ambience.currentAmbient, Ambience::Birds);
}

TEST_F(Hearing, TheAmbientLoopFollowsThePlaceAndTheWeather) {
    const struct {
        Place place;
        int32_t day;
        Hour hour;
        const char* name;
        float volume;
        int32_t earlier = 0;
    } walk[] = {
        {AtTheGate, 1, Hour::Sext, "pajaros", 0.6F},
        {InTheCorridor, 1, Hour::Sext, "pajaros", 0.3F, 1},
        {InTheCorridor, 2, Hour::Night, "grillos", 0.3F},
        {AtTheGate, 3, Hour::Night, "viento", 0.6F},
        {InTheCorridor, 2, Hour::Terce, "lluvia", 0.3F},
        {InTheOssuary, 2, Hour::Terce, "cripta", 0.6F},
        {DeepInTheLibrary, 2, Hour::Terce, "biblioteca", 1.0F},
    };
    for (const auto& stop : walk) {
        visit(stop.place, stop.day, stop.hour);
        EXPECT_TRUE(hears(loop(stop.name, stop.volume, stop.earlier))) << stop.name;
    }
}

}  // namespace
