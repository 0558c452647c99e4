/*
 * Gathers static fields of several classes into two tuples of references, so code that walks a
 * tuple reads or assigns the live game state itself, not a copy.
 */
#pragma once

#include <tuple>

#include "game/cast/abbot.h"
#include "game/cast/blind_monk.h"
#include "game/cast/friar.h"
#include "game/cast/librarian.h"
#include "game/cast/novice.h"
#include "game/engine/game.h"

// The two sections of a slot that no one class owns.

inline auto gameAndScriptFields() {
    // Element order and types are what a walker of the tuple meets, so moving, adding or removing
    // a field changes the layout of any section written from it.
    return std::tie(Friar::controlsReversed, Novice::sceneControl, Game::screenLit, Game::noviceFlag,
                    Game::cameraDelay, Abbot::cameraHold, Abbot::allGathered, Game::gameOver,
                    BlindMonk::finaleCounter, Abbot::waitCounter, Abbot::friarPlaceStatus,
                    Librarian::warnCounter, Librarian::spriteRefresh, Game::doorAccess, Game::solved,
                    Game::obedience);
}

inline auto playerControlFields() {
    return std::tie(Friar::autoWalkOff, Novice::withheld, Friar::playerHasControl, Game::keyboardControl,
                    Friar::walkTarget);
}
