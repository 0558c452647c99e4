/*
 * Advances the world by one tick. runGameStep first answers a request for a new game, then reads
 * the keys, moves the clock and turns the hour. Unless the game has ended or the spiral wipe is
 * running, it goes on to the story, camera, doors, characters, lamp light, dialogue and footsteps.
 * The stages pass results on through the static members of Game, Keyboard, Clock and Dialogue, so
 * their order is part of the logic.
 */
#include "game/frame/game_step.h"

#include <algorithm>
#include <utility>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/frame/new_game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/progress.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

void readKeys() {
    // Chosen afresh in each step, so letting go of a key brings the normal pace back. Shift is
    // tested last and wins if Ctrl is held too.
    Game::framePeriod = Game::normalPeriod;
    if (Keyboard::ctrlHeld) Game::framePeriod = Game::fastPeriod;
    if (Keyboard::shiftHeld) Game::framePeriod = Game::slowPeriod;
    // The press is used up, but the held flag stays. With Game::keyboardControl off, letting go of
    // the key clears both; with it on, keyReleased leaves them alone.
    if (std::exchange(Keyboard::leftPressed, false)) Keyboard::leftHeld = true;
    if (std::exchange(Keyboard::rightPressed, false)) Keyboard::rightHeld = true;
}

/// The carving over the mirror gives two letters, to be pressed together.
void tryMirrorKeys() {
    constexpr Place BeforeMirror{West, 34, 108, 24};
    const Entity& self = friar();
    // Only x has leeway, on one side of the mark; the other three must match exactly.
    const bool atMirror = self.x <= BeforeMirror.x && self.y == BeforeMirror.y &&
                          self.height == BeforeMirror.height && self.orientation == BeforeMirror.orientation;
    if (!Keyboard::qHeld || !Keyboard::rHeld || !atMirror || Dialogue::phraseShowing) return;
    // The second flag makes this happen once in a game, however many steps the two keys stay down.
    if (!Story::isEventFlagSet(Flag::ReadMirrorCarving) || Story::isEventFlagSet(Flag::OpenedMirror)) return;

    Progress::progressBits.add(Milestone::OpenedMirror);
    MapGrid::setVariantCell546(MirrorState::Open);
    MapGrid::setScreenVariant(Screen::OpenMirrorRoom, 1);
    Story::setEventFlag(Flag::OpenedMirror);
    Game::invalidateView();
}

int32_t percentSolved() {
    constexpr int32_t ForGloves = 5;
    constexpr int32_t LeastWorthTelling = 5;
    // With hour 3, one event flag and no gloves the sum is 4, which is told as 0; the gloves make
    // it 9, which is told as it is.
    const int32_t percent =
        Clock::hourOfWeek() + Story::countEventFlags() + (friar().carried.has(Item::Gloves) ? ForGloves : 0);
    return percent >= LeastWorthTelling ? percent : 0;
}

void drawScore() {
    const JArr<jstring>& texts = *Dialogue::scoreTexts;
    const auto line = [](const jstring& text, int32_t y) {
        BitmapFont::drawString(text, BitmapFont::Centred, y, *Game::graphics);
    };
    line(texts[0], 32);
    // The text follows the number directly, so any space between them has to be in the text
    // itself.
    line(jstringFromInt(percentSolved()) + texts[1], 48);
    line(texts[2], 64);
    line(texts[3], 128);
}

void endGame() {
    Game::clearView();
    Game::game->ambience->stopAmbient();
    Game::music->stopAndResetTrack();
    if (Game::solved) {
        Parchment::startFinalText();
    } else {
        drawScore();
        Game::endScreenShown = true;
    }
    // Only the next step answers this. After the score, that step waits until paintEndScreen has
    // let go of the screen.
    Game::newGameRequested = true;
}

/// An hour ends neither in the middle of a stride nor in the middle of a phrase.
void turnTheHour() {
    if (Game::followed->phase % 2 != 0) return;
    // A turn put off by a phrase is not lost: nothing here clears the request, so the next step on
    // an even phase tries again. The hour's events wait with it.
    if (Clock::advanceRequested) {
        if (Dialogue::phraseShowing) return;
        Clues::resetClueAnimation();
        Clock::advanceHour();
    }
    HourEvents::runHourEvents();
}

void updateCharacters() {
    for (Entity& character : Game::characters) {
        Game::select(character);
        // This relies on the order of Who: a freeze spares the characters up to and including the
        // novice.
        if (!Game::npcFreeze || character.who() <= Who::Novice) Game::updateCharacter();
    }
    // The loop leaves the last character selected, even a frozen one, so the followed one is put
    // back for the stages after it.
    Game::current = Game::followed;
    Game::selectMainArea();
}

/// In the dark the lamp's light goes where the novice goes. The room view decides whether it shows. Without
/// him in view, nothing in the dark counts as changed.
void placeLampLight() {
    constexpr int32_t NoviceWidth = 16;
    constexpr int32_t AboveNovice = 16;
    Sprite& light = Game::sprites[Game::LampLightSprite];
    const Sprite& bearer = Game::spriteOf(novice());
    light.visible = false;
    if (Game::screenLit) return;
    if (!bearer.visible) {
        for (Sprite& sprite : Game::sprites) sprite.changed = sprite.changed && !sprite.visible;
        return;
    }
    light.rotatedU = light.rotatedV = Sprite::BehindNothing;
    // Centres the light on the novice. A light 112 pixels wide would overhang him by (112 - 16) /
    // 2 = 48 on each side, and the division turns that into the units x is counted in. At the left
    // and top edges it stops at 0.
    light.x = std::max(bearer.x - (LampPictures::lightWidth - NoviceWidth) / 2 / Sprite::UnitWidth, 0);
    light.y = std::max(bearer.y - AboveNovice - LampPictures::lightHeight / 4, 0);
}

void playFootsteps() {
    const Entity& self = friar();
    // Steps are heard only while the friar is on the screen in view, which need not be so when
    // another character is followed.
    if (screenOrigin(self.x) != Game::viewOriginX || screenOrigin(self.y) != Game::viewOriginY) return;
    if (self.phase == 0) Sounds::playSound(Sounds::footstepClipA);
    if (self.phase == 4) Sounds::playSound(Sounds::footstepClipB);
}

}  // namespace

void runGameStep() {
    // Set before the early returns, so that even a cut-short step counts and paintPlay goes back
    // to its normal rhythm.
    Game::stepDone = true;
    if (Game::newGameRequested) startRequestedGame();
    readKeys();
    // Taken before updateCharacters, so it holds the phase in which the friar begins this step.
    Game::playerPhase = friar().phase;
    tryMirrorKeys();

    Clock::tick();
    // The last phrase may finish first; until then the steps go on as usual.
    if (Game::gameOver && !Dialogue::phraseShowing) return endGame();
    Objects::tickObjectTimer();
    Scoreboard::scrollHourName();
    turnTheHour();
    // The characters stand still during the wipe, and paintBackBuffer steps the wipe instead of
    // calling this.
    if (SpiralWipe::running) return;

    Story::checkEventTriggers();
    Camera::chooseTarget();
    Progress::update();
    Game::followScreen();
    Objects::updateObjectPickup();
    Doors::updateDoors();
    updateCharacters();

    // Reads the novice's sprite, so it has to follow updateCharacters or the light would lag
    // behind him.
    placeLampLight();
    Dialogue::updateDialogue();
    playFootsteps();
}
