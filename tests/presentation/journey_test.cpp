// From screen to screen, as a player gets there.

#include "native/frame_loop.h"
#include "presentation/audio/music_manager.h"
#include "presentation/presenting.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/picture_show.h"

namespace {

class Journey : public Presenting {
protected:
    static void skipIntro() {
        // The loading slide ignores keys and has to be waited out. After it, one tap for each
        // remaining slide leads to the closing fade.
        framesUntil([] { return Intro::slideIndex != Intro::Loading; });
        for (int32_t slide = 1; slide < Intro::SlideCount; ++slide) tap(Key::Space);
        // framesUntil returns the number of frames it ran, so a result equal to the limit counts
        // as not finished in time.
        ASSERT_LT(framesUntil([] { return !Intro::running; }, 100), 100);
    }

    static void readToTheEnd() {
        // Ctrl stays down while the text goes by and is released before Space is tapped, so that
        // the end screen is left by that tap alone.
        press(Key::Ctrl);
        framesUntil([] { return Game::endScreenShown; });
        release(Key::Ctrl);
        ASSERT_TRUE(Game::endScreenShown);
        tap(Key::Space);
        ASSERT_LT(framesUntil([] { return !Game::endScreenShown; }, 300), 300);
    }
};

TEST_F(Journey, IntroParchmentPlaySaveRestartLoadAndExit) {
    const std::string errors = errorsDuring([this] {
        ASSERT_TRUE(start());
        skipIntro();
        frames(100);
        EXPECT_EQ(Game::music->currentTrack, MusicManager::parchmentIntroTrack);
        tap(Key::Space);
        steps(10);
        ASSERT_EQ(Parchment::parchmentState, Parchment::Idle);
        EXPECT_TRUE(Clock::is(1, Hour::Terce));

        const Position atStart = friar().position();
        press(Key::Up);
        // He must have moved by more than 2 for the checks below to tell a restart, which puts him
        // back at atStart, from a load, which puts him at whenSaved.
        ASSERT_TRUE(runUntil([&] { return std::abs(friar().y - atStart.y) > 2; }));
        release(Key::Up);
        steps(4);
        saveInto(3);
        const Position whenSaved = friar().position();

        choose(PauseMenu::Restart);
        EXPECT_FALSE(Game::menuOpen);
        EXPECT_EQ(friar().position(), atStart);

        choose(PauseMenu::Load);
        choose(3);
        EXPECT_FALSE(Game::menuOpen);
        EXPECT_EQ(friar().position(), whenSaved);
    });
    EXPECT_EQ(errors, "");
    // Exiting ends the process, so it is chosen in a child process and the test itself lives on.
    EXPECT_EXIT(choose(PauseMenu::Exit), testing::ExitedWithCode(0), "");
}

TEST_F(Journey, ASolvedGameLeadsThroughTheLastTaleAndThePictureBackToTheStart) {
    startAlone();
    // Sets the outcome directly instead of playing for it. The following frames must pick it up
    // and begin the final text.
    Game::solved = Game::gameOver = true;
    framesUntil([] { return Parchment::parchmentState == Parchment::Writing; }, 10);
    EXPECT_EQ(Game::music->currentTrack, MusicManager::parchmentFinalTrack);
    tap(Key::Space);
    EXPECT_NE(Parchment::parchmentState, Parchment::Idle) << "it cannot be skipped";
    readToTheEnd();

    frames(500);
    ASSERT_EQ(PictureShow::state, PictureShow::Showing);
    EXPECT_EQ(Game::music->currentTrack, MusicManager::originalTrack);
    // The picture leaves black margins at the sides, and this is the width of one. The second
    // check makes sure that the screen is not simply black all over.
    constexpr int32_t Margin = (PictureWidth - PictureHeight) / 2;
    EXPECT_TRUE(isBlack(pixelsOf(*screenImage, {0, 0, Margin, PictureHeight})));
    EXPECT_FALSE(isBlack(pixelsOf(*screenImage, WholePicture)));
    tap(Key::Enter);
    // Enter starts a fade to black, and the show is over after exactly 63 frames.
    EXPECT_EQ(framesUntil([] { return !Game::pictureShowRunning; }), 63);
    EXPECT_TRUE(isBlack(pixelsOf(*screenImage, WholePicture)));

    ASSERT_TRUE(Intro::running);
    skipIntro();
    // The final tale was the last text shown, so the first has to be put back for the new game.
    EXPECT_EQ(Parchment::currentText, Parchment::firstText.get());
    readToTheEnd();
    steps();
    EXPECT_TRUE(Clock::is(1, Hour::Terce));
    EXPECT_FALSE(Game::gameOver);
}

TEST_F(Journey, LeftAloneTheIntroReachesItsLastSlideAndWaitsThere) {
    constexpr int32_t BlankFrames = 2;
    ASSERT_TRUE(start());
    // Two blank frames and then 1265 of slides, 1267 in all without a key pressed. The 500 frames
    // after that must change nothing.
    EXPECT_EQ(framesUntil([] { return Intro::slideIndex == Intro::Prompt; }), BlankFrames + 1265);
    frames(500);
    EXPECT_TRUE(Intro::running);
    EXPECT_EQ(Intro::slideIndex, Intro::Prompt);
}

TEST_F(Journey, KeysHurryNeitherTheLoadingSlideNorTheClosingFade) {
    ASSERT_TRUE(start());
    frames(10);
    tap(Key::Space);
    EXPECT_EQ(Intro::slideIndex, Intro::Loading);

    const auto holdingEnter = [](const std::function<bool()>& done) {
        // The comma operator presses Enter before each check and returns the result of done(), so
        // the key is down throughout the wait.
        return framesUntil([&] { return press(Key::Enter), done(); }, 1000);
    };
    holdingEnter([] { return Intro::state == Intro::Closing; });
    // The count starts when the fade does, and 64 frames is its full length despite the key.
    EXPECT_EQ(holdingEnter([] { return !Intro::running; }), 64);
}

TEST_F(Journey, GoesOnWithoutAnyOfItsPicturesOrSounds) {
    // Removed before start(), so that the game finds them missing when it first asks for them.
    for (const char* name : {"en/intro", "en/marcador.png", "numRoman.png", "pergamino.png", "pergamino2.png",
                             "laberinto.bin", "sound"}) {
        removeResource(name);
    }
    const std::string errors = errorsDuring([this] {
        ASSERT_TRUE(start());
        skipIntro();
        readToTheEnd();
        // Switches the music off and on again, which makes the game look for a track whose file is
        // gone.
        for (const int32_t option : {PauseMenu::MusicSwitch, PauseMenu::MusicSwitch, PauseMenu::Continue}) {
            choose(option);
        }
        Game::pictureShowRunning = true;
        frames(10);
        tap(Key::Space);
        EXPECT_LT(framesUntil([] { return !Game::pictureShowRunning; }, 100), 100);
    });
    // A missing file may be reported by name, but must not end in an exception.
    EXPECT_THAT(errors, testing::HasSubstr("falta recurso: res/en/intro/niebla.png"));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("Excepcion")));
}

}  // namespace
