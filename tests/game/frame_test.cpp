/*
 * Checks the running game frame by frame: keys held and tapped, its pace, the score screen, a
 * restart, and starting up with arguments and resources. Keys go in through press, release and
 * tap, and the tests then read the static state of the game. Tests that need a game under way call
 * startPlaying first; those about starting up call start themselves and look at its result.
 */
#include <gmock/gmock.h>

#include "game/cast/friar.h"
#include "game/frame/keyboard.h"
#include "game/frame/window.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "presentation/screens/spiral_wipe.h"
#include "support/game_fixture.h"
#include "support/headless.h"

namespace {

using Frames = InGame;

TEST_F(Frames, ATapOfSpaceWaitsForTheNextSpeechTickAndThenExpires) {
    startPlaying();
    clearStage();
    Friar::takeControlFromPlayer();
    // One step in three is no speech tick, so try each of them.
    for (int32_t delay = 0; delay < 3; ++delay) {
        steps(delay);
        Dialogue::forceSay(Phrase::Speechless);
        tap(Key::Space);
        EXPECT_TRUE(runUntil([] { return !Dialogue::phraseShowing; }, 4)) << delay;
    }
    // With no phrase showing, nothing uses up this tap, so it must lapse by itself and not skip a
    // later page.
    tap(Key::Space);
    EXPECT_FALSE(Keyboard::spacePressed);
}

TEST_F(Frames, RepeatsOfEnterEscapeAndF1DoNothing) {
    startPlaying();
    // Without these materials Enter would not open the map, and its row in the table would fail.
    novice().carried = Item::MapMaterials;
    const std::pair<Key::Code, const bool*> toggles[] = {{Key::F1, &Headless::state.fullscreen},
                                                         {Key::Enter, &Game::mapViewOpen},
                                                         {Key::Escape, &Game::menuOpen}};
    for (const auto& [key, state] : toggles) {
        // Pressing again without a release is what a held key does. The state must stay on through
        // four presses and change back only with a new tap.
        for (int32_t repeat = 0; repeat < 4; ++repeat) {
            press(key);
            steps();
            EXPECT_TRUE(*state) << key;
        }
        release(key);
        tap(key);
        EXPECT_FALSE(*state) << key;
    }
}

TEST_F(Frames, TheMapNeedsItsMaterials) {
    startPlaying();
    tap(Key::Enter);
    EXPECT_FALSE(Game::mapViewOpen);
}

TEST_F(Frames, CtrlHurriesAndShiftSlowsTheGame) {
    startPlaying();
    press(Key::Ctrl);
    steps();
    EXPECT_EQ(Game::framePeriod, 5);
    // Ctrl is still down, so this also shows that Shift wins when both are held.
    press(Key::Shift);
    steps();
    EXPECT_EQ(Game::framePeriod, 250);
    release(Key::Shift);
    release(Key::Ctrl);
    steps();
    EXPECT_EQ(Game::framePeriod, 33);
}

TEST_F(Frames, EveryScoreScreenWaitsForSpace) {
    startPlaying();
    // The second round catches anything left over from the first, such as a space bar still taken
    // as pressed.
    for (int32_t game = 0; game < 2; ++game) {
        Game::gameOver = true;
        steps(20);
        ASSERT_TRUE(Game::endScreenShown) << game;
        press(Key::Space);
        frames();
        EXPECT_FALSE(Game::endScreenShown);
        EXPECT_FALSE(ScreenFade::isFading()) << "the fade that ended it is over";
        release(Key::Space);
        ASSERT_TRUE(runUntil([] { return !SpiralWipe::running && !Game::gameOver; }));
    }
}

TEST_F(Frames, ARestartForgetsWhatWasUnderWay) {
    startPlaying();
    Entity& brunolt = character(Who::Brunolt);
    Story::setEventFlag(Flag::Welcomed);
    // Two cells from the friar, Brunolt soon begins to talk. Together with the fade and the
    // changed sight rectangle, this gives the restart something to clear away.
    put(Who::Brunolt, {West, friar().x + 2, friar().y, 0});
    ASSERT_TRUE(runUntil([&] { return brunolt.talking; }, 20));
    ScreenFade::fadeTo(ScreenFade::Black, 1);
    Game::sightRects.setRow(East, {6, 16, 8, 16});

    Game::newGameRequested = true;
    steps();
    EXPECT_FALSE(brunolt.talking);
    EXPECT_FALSE(Dialogue::phraseListActive);
    EXPECT_FALSE(ScreenFade::isFading());
    EXPECT_EQ(Game::sightRects.row(East).toWest, 8);
}

TEST_F(Frames, TheLastLanguageNamedWins) {
    // FR comes after de and wins whatever its case; the unknown xx does not displace it, and the
    // option may stand among the languages.
    ASSERT_TRUE(start({"de", "FR", "xx", "-fullscreen"}));
    EXPECT_EQ(toUtf8(Game::languageCode()), "fr");
    EXPECT_TRUE(Game::frame->fullscreen);
}

TEST_F(Frames, FieldsAnswerToTheirKeys) {
    startPlaying();
    EXPECT_TRUE(friar().setField("o", 77));
    EXPECT_EQ(friar().x, 77);
    EXPECT_TRUE(friar().setField("ab", 300));
    // The field keeps the low byte: 300 - 256 = 44.
    EXPECT_EQ(friar().holder, 44);
    EXPECT_FALSE(friar().setField("S", 1));
    EXPECT_EQ(friar().getField("S"), &Friar::places);
    EXPECT_EQ(friar().getField("n"), nullptr);
    // The low byte of 256 is zero, so the flag has to be set from the whole number.
    EXPECT_TRUE(Game::game->setField("aO", 256));
    EXPECT_TRUE(Game::game->haloDrawn);
    EXPECT_EQ(Game::game->getField("aR"), Game::game->heightsData.get());
    EXPECT_EQ(Game::frame->getField("f"), Game::game.get());
}

class WithoutResource : public InGame, public testing::WithParamInterface<const char*> {};

TEST_P(WithoutResource, TheGameSaysWhatIsMissingAndDoesNotStart) {
    // The resource must be gone before the game starts. The inner check sees that start fails, the
    // outer one that the error names the resource.
    removeResource(GetParam());
    EXPECT_THAT(errorsDuring([&] { EXPECT_FALSE(start()); }), testing::HasSubstr(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Essential, WithoutResource,
                         testing::Values("mapa/habitaciones.bin", "mapa/alturas.bin", "mapa/salidas.bin",
                                         "tiles.png", "sprites.png", "fuente.png", "letras",
                                         "en/pergamino2"));

}  // namespace
