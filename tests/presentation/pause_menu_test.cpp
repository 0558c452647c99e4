/*
 * Works the pause menu by its keys and checks the outcome in three places: the pixels on show, the
 * menu's own state and the game's settings or clock. Most steps go through choose, which opens the
 * menu when it is closed, so a test can call it from either state.
 */
#include "presentation/presenting.h"

#include "presentation/overlays/scoreboard.h"
#include "support/headless.h"

namespace {

using Menu = Presenting;
using testing::Each;

constexpr uint32_t Highlight = 0xC05050;

TEST_F(Menu, TheCursorWrapsOverTheListOnShow) {
    const auto up = [] {
        press(Key::Up);
        frames();
        release(Key::Up);
    };
    startAlone();
    tap(Key::Escape);
    EXPECT_EQ(pixelAt(65, 32), Highlight);
    up();
    EXPECT_NE(pixelAt(65, 32), Highlight);
    EXPECT_EQ(pixelAt(65, 140), Highlight);

    // The list of slots ends higher up than the main list, so the wrap has to follow the length of
    // the list on show.
    choose(PauseMenu::Load);
    up();
    EXPECT_NE(pixelAt(65, 140), Highlight);
    EXPECT_EQ(pixelAt(100, 114), Highlight);
}

TEST_F(Menu, EscapeLeavesFromASlotScreenAndLeavesNoTrace) {
    startAlone();
    visit(InTheCorridor, 1, Hour::Terce);
    // The pictures before and after are compared exactly although another step runs in between, so
    // the view must have come to rest by now.
    steps(30);
    const Pixels before = shown();
    choose(PauseMenu::Save);
    tap(Key::Escape);
    steps();
    EXPECT_FALSE(Game::menuOpen);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(Scoreboard::currentFont, Scoreboard::gameFont);
    EXPECT_FALSE(folder.has("savedata.bin"));

    // Opened again, the menu must start from its main list and not from the slots it was left on.
    tap(Key::Escape);
    EXPECT_EQ(PauseMenu::currentList, PauseMenu::menuItems);
}

TEST_F(Menu, EachSwitchActsAndShowsItsNewValue) {
    const struct {
        PauseMenu::Option option;
        // A reference to the live setting, so that the checks below see each change; `before` is a
        // copy.
        const bool& setting;
    } switches[] = {{PauseMenu::Control, Game::keyboardControl},
                    {PauseMenu::Fullscreen, Headless::state.fullscreen},
                    {PauseMenu::Extras, PauseMenu::showExtras}};
    startAlone();
    for (const auto& [option, setting] : switches) {
        const bool before = setting;
        choose(option);
        EXPECT_NE(setting, before) << option;
        const Pixels switched = shown();
        choose(option);
        EXPECT_EQ(setting, before) << option;
        EXPECT_NE(shown(), switched) << option;
    }
}

TEST_F(Menu, AnEmptySlotLoadsNothing) {
    startAlone();
    setHour(2, Hour::None);
    choose(PauseMenu::Load);
    choose(4);
    EXPECT_TRUE(Game::menuOpen);
    EXPECT_EQ(PauseMenu::screen, PauseMenu::MainList);
    EXPECT_EQ(PauseMenu::cursor, PauseMenu::Load);
    // The clock still has the hour set at the start, which a load would have replaced.
    choose(PauseMenu::Continue);
    EXPECT_TRUE(Clock::is(2, Hour::None));
}

TEST_F(Menu, LabelsSlotsInThePlayersLanguage) {
    startAlone({"de"});
    EXPECT_THAT(slotsShown(), Each("LEER"));
    saveInto(0);
    EXPECT_THAT(slotsShown()[0], testing::StartsWith("TAG 1 "));
}

}  // namespace
