/*
 * Sets the language from the arguments before the game is made, with the last matching code
 * winning, then creates the game and its window and returns the window, which Game::frame keeps.
 */
#include "game/engine/game.h"
#include "game/frame/window.h"
#include "native/game_entry.h"
#include "native/options.h"

JLib_JFrame& startGame(const JArr<jstring>& arguments) {
    for (const jstring& argument : arguments) {
        for (int32_t language = 0; language < LanguageCount; ++language) {
            if (argument.equalsIgnoreCase(Game::languageCodes[language])) Game::languageIndex = language;
        }
    }
    Game::game = std::make_unique<Game>();
    Game::frame = Window::create(*Game::game);
    if (startFullscreen) Game::frame->toggleFullscreen();
    return *Game::frame;
}
