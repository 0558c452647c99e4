/*
 * Puts the world, the story and the presentation back to their starting state and, for a load,
 * lays the chosen slot over it. The slot is checked before anything is touched, the resets come
 * before the loading so that whatever the slot does not set has its starting value, and the
 * picture is rebuilt last from the final state. runGameStep calls this at the start of a step,
 * before any stage has used the old world.
 */
#include "game/frame/new_game.h"

#include <utility>

#include "game/cast/cast.h"
#include "game/engine/game.h"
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
#include "presentation/overlays/clues.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/overlays/view_frame.h"
#include "presentation/screens/explored_map.h"

namespace {

void resetCharacter(Entity& character) {
    // Assigning a fresh Entity wipes everything, so the id is carried across by hand.
    const int8_t id = character.id;
    character = Entity();
    character.id = id;
    character.present = true;
    character.reached = Destination::Nowhere;
    character.occupancy = Game::TakenByCharacter;
    character.frameTable = &Game::defaultFrameTable;
    // From the point between his feet to the corner of his sprite.
    constexpr int32_t FeetToSpriteX = -2, FeetToSpriteY = -34;
    // Kept and saved, and read by nothing.
    constexpr int32_t FreshReserved = 8;
    character.spriteOffsetX = FeetToSpriteX;
    character.spriteOffsetY = FeetToSpriteY;
    character.reserved = FreshReserved;
    Game::clearCommandsOf(character.who());
}

void resetWorld() {
    Game::followed = &friar();
    for (Sprite& sprite : Game::sprites) sprite.visible = false;
    for (Entity& character : Game::characters) resetCharacter(character);
    // A loop of its own: all are reset before any is placed, so placing one never meets what
    // another had left from the last game.
    for (Entity& character : Game::characters) placeAtStart(character);
    Tables::resetSightRects();
    Doors::resetDoors();
    Objects::resetObjects();
    MapGrid::resetWorldState();
    MapGrid::clearVariants();
    Sprite::fireBurning = false;
    Game::doorAccess = Doors::AccessByDay;
    Game::spriteUpdated = false;
}

void resetStory() {
    Story::reset();
    Clock::reset();
    Progress::progressBits = {};
    Game::obedience = Game::FullObedience;
    Game::gameOver = Game::solved = Game::noviceFlag = false;
    Dialogue::phraseShowing = Dialogue::phraseListActive = false;
    ExploredMap::resetVisited();
}

void resetPresentation() {
    Scoreboard::clearHudBand();
    Clues::hideHint();
    Clues::resetClueAnimation();
    Game::game->ambience->resetAmbient();
    ViewFrame::barAlpha = 0;
    ScreenFade::fadeActive = ScreenFade::fadeRunning = false;
    Game::cameraDelay = 0;
    Camera::reset();
}

void rebuildPicture() {
    // Redrawing the scoreboard like this restarts the hour, and with it a loaded countdown.
    const int32_t countdown = Clock::hourCountdown;
    Game::clearView();
    Game::invalidateView();
    // The redraw happens right here. Left set, the flag would make drawRoomView redraw the
    // scoreboard again, with nothing to put the countdown back.
    Game::redrawPending = false;
    Game::redrawScoreboard();
    Clock::hourCountdown = countdown;
}

}  // namespace

void startRequestedGame() {
    // Cleared before the slot is checked, so a refused slot is not tried again in every step.
    Game::newGameRequested = false;
    // Taking the flag down also keeps a later new game from turning into a load.
    const bool loading = std::exchange(Game::loadRequested, false);
    if (loading && !SlotReader::checkChosenSlot()) {
        // Nothing has been reset yet, so the running game goes on and only the scoreboard is drawn
        // anew.
        Game::redrawPending = true;
        return;
    }

    resetWorld();
    resetStory();
    resetPresentation();
    if (loading) {
        SlotReader::loadGame();
        // After loadGame, because the music depends on the hour that the slot brings. A plain new
        // game leaves the music alone here.
        Game::music->stopAllTracks();
        Game::music->playMusicForHour();
    }
    rebuildPicture();
}
