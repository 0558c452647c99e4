#pragma once

#include "game/cast/cast.h"
#include "game/cast/friar.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "support/game_fixture.h"

/// Runs one script at a time while the world stands still. Nobody walks: a test says who is where, who has
/// arrived and when a phrase is over.
class OnStage : public InGame {
protected:
    static constexpr Place FarAway{East, 150, 150, 0};

    void SetUp() override {
        startPlaying();
        put(Who::Friar, FarAway);
        closePhrase();
    }

    static void cue(Who who, int32_t times = 1) {
        for (int32_t i = 0; i < times; ++i) {
            Game::select(character(who));
            Game::planThisTick = true;
            think(character(who));
        }
    }

    /// Stands him on one of his own places, as though he had walked there.
    static void arriveAt(Who who, int32_t place) {
        put(who, character(who).places->row(place));
        character(who).destination = character(who).reached = place;
    }

    /// Lets him choose where to go, and has him get there.
    static void cueAndArrive(Who who) {
        cue(who);
        arriveAt(who, character(who).destination);
    }

    static void bringFriarTo(Who who) {
        const Entity& other = character(who);
        put(Who::Friar, {West, other.x + 2, other.y, other.height});
    }

    /// `Phrase::None` while nobody speaks.
    static Phrase shown() {
        return Dialogue::phraseShowing ? static_cast<Phrase>(Dialogue::currentPhrase) : Phrase::None;
    }
    static void closePhrase() { Dialogue::phraseShowing = Dialogue::phraseListActive = false; }
};
