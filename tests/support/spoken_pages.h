#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/story/dialogue.h"

/// A page of the dialogue panel, as a player saw it.
struct SpokenPage {
    int32_t speaker = 0;
    std::vector<std::string> lines;
    int32_t ticks = 0;  ///< For which it stayed.
};

/// One speech tick, with the rest of the game standing still.
inline void speechTick() {
    Game::paintCounter = 1;
    Dialogue::updateDialogue();
}

/// Lets the panel run until it closes, or for far longer than any phrase takes.
inline std::vector<SpokenPage> speakToTheEnd(bool pressingSpace = false) {
    constexpr int32_t Patience = 20000;
    std::vector<SpokenPage> pages;
    std::pair onShow(-1, -1);
    for (int32_t tick = 0; tick < Patience && Dialogue::phraseShowing; ++tick) {
        const std::pair page(Dialogue::currentPhrase, Dialogue::wordIndex);
        if (std::exchange(onShow, page) != page) {
            pages.emplace_back().speaker = Dialogue::speaker;
            for (int32_t line = 0; line < Dialogue::panelLineCount; ++line) {
                pages.back().lines.push_back(toUtf8(Dialogue::panelLines[line]));
            }
        }
        ++pages.back().ticks;
        Keyboard::spacePressed = pressingSpace;
        speechTick();
    }
    Keyboard::spacePressed = false;
    return pages;
}
