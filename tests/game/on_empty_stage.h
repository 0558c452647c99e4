#pragma once

#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "support/game_fixture.h"

/// The monastery with only the friar in it, for tests that call one part of the game step by itself.
class OnEmptyStage : public InGame {
protected:
    void SetUp() override {
        startPlaying();
        clearStage();
    }

    /// Stands the friar there and takes the view along.
    static void visit(const Place& place) {
        put(Who::Friar, place);
        Game::selectMainArea();
        Game::followScreen();
    }

    /// What the panel shows.
    static Phrase phraseOnShow() {
        return Dialogue::phraseShowing ? Phrase{Dialogue::currentPhrase} : Phrase::None;
    }
    static void closePanel() { Dialogue::phraseShowing = false; }

    static void repeat(int32_t count, void (*action)()) {
        for (int32_t i = 0; i < count; ++i) action();
    }
};
