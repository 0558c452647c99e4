#include "game/engine/following.h"

#include <algorithm>
#include <cstdlib>

#include "game/cast/novice.h"
#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/world/camera.h"

namespace {

bool standsInFriarsWay() {
    const KeepCurrent keep;
    Game::current = &friar();
    if (!Game::probeAhead(0)) return false;
    constexpr Game::ProbeCell Ahead[] = {Game::FarLeft, Game::FarRight, Game::NearLeft, Game::NearRight};
    return std::ranges::any_of(
        Ahead, [](int32_t cell) { return (Game::probeGrid[cell] & Game::TakenByNovice) != 0; });
}

void markBoth(bool taken) {
    const KeepCurrent keep;
    for (Entity* one : {&novice(), &friar()}) {
        Game::current = one;
        Game::markIfInArea(taken ? one->occupancy : Game::Vacant);
    }
}

void keepUp(const Entity& self) {
    markBoth(false);
    Game::toLocal(friar().x, friar().y);
    Game::searchStartX = Game::localX;
    Game::searchStartY = Game::localY;
    Game::toLocal(self.x, self.y);
    const bool found = Game::searchToGoal(Game::localX, Game::localY);
    Game::clearSearchMarks();
    markBoth(true);

    const bool inLine = !self.onSlope && (self.x == friar().x || self.y == friar().y);
    const int32_t tooFar = inLine ? 3 : 4;
    if (!found || Game::searchLevels < tooFar) return;
    Game::writeStepCommands(Game::foundDirection);
    Game::updateCharacter();
}

void stepAside(int32_t directionList) {
    Game::markIfInArea(Game::Vacant);
    Game::stepTowards(directionList);
}

/// Away from the friar, first along the axis on which they are further apart.
void giveWay(const Entity& self) {
    // The direction lists are numbered so that these bits choose the one away from the friar.
    constexpr int32_t FriarHasGreaterX = 4, FriarHasGreaterY = 2, FurtherApartInX = 1;
    const int32_t dx = self.x - friar().x;
    const int32_t dy = self.y - friar().y;
    stepAside((dx < 0 ? FriarHasGreaterX : 0) + (dy < 0 ? FriarHasGreaterY : 0) +
              (std::abs(dx) > std::abs(dy) ? FurtherApartInX : 0));
}

/// The way that the friar faces.
void backOff() {
    // For each orientation, the direction list that begins with it.
    constexpr int32_t ListBeginningWith[] = {1, 2, 7, 4};
    stepAside(ListBeginningWith[friar().orientation]);
}

/// From another screen, he finds his way like anyone else.
void catchUp() {
    Game::alternativeIndex = 0;
    Game::alternativeCount = 1;
    if (Game::pathToCharacter(friar()) == RouteResult::Written) Game::updateCharacter();
    Game::selectMainArea();
}

void giveUpIfHeldUp() {
    constexpr int32_t Patience = 9;
    if (Game::spriteUpdated || ++Novice::followCounter <= Patience) return;
    Game::clearCommands();
    Novice::followCounter = 0;
}

}  // namespace

void followFriar(Entity& self) {
    if (Camera::followedIndex > Who::Novice) return;
    if (!self.commandsEnded) return giveUpIfHeldUp();
    if (!Game::currentInArea() || Camera::followedIndex == Who::Novice) return catchUp();

    if (Keyboard::walkKeyHeld() && standsInFriarsWay()) {
        giveWay(self);
    } else if (Game::keyboardControl ? Keyboard::downHeld : Keyboard::spacePressed) {
        backOff();
    } else {
        keepUp(self);
    }
}
