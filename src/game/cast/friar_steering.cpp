#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/world/camera.h"
#include "presentation/screens/pause_menu.h"

// How the player's keys and mouse move the friar.

namespace {

/// `Friar::slideCounter` is one of these plus a stage.
constexpr int32_t SlideRight = 16;
constexpr int32_t SlideLeft = 32;
enum SlideStage : int32_t { TurnAside = 0, Sidestep = 1, TurnBack = 2 };

/// While he dies, his state counts the ticks for which his sprite still drifts, down to this.
constexpr int32_t Gone = 1;

void driftOutOfView(Entity& self) {
    constexpr int32_t TopplingTick = 19;
    Sprite& sprite = Game::spriteOf(self);
    --self.state;
    if (self.state == TopplingTick && Friar::scriptedDy == Friar::Sinking) {
        --self.x;
        Game::updateCurrentSprite();
    } else if (self.state == Gone) {
        sprite.visible = false;
    } else {
        sprite.y += Friar::scriptedDy;
        sprite.changed = Game::spriteUpdated = true;
    }
}

bool stepAhead() {
    const Position before = friar().position();
    if (Game::probeStep()) Game::applyStep();
    return friar().position() != before;
}

bool arePassable(std::initializer_list<int32_t> probedCells) {
    return std::ranges::all_of(probedCells,
                               [](int32_t cell) { return std::abs(Game::probeGrid[cell]) <= 1; });
}

/// When only one shoulder has met a corner, and there is room beside it, he steps round it.
void considerSlide() {
    const auto isTaken = [](int32_t cell) { return Game::probeGrid[cell] > Game::WallHeight; };
    if (isTaken(Game::FarLeft) || isTaken(Game::FarRight)) return;
    // Beside the two cells ahead: the probe's left and right columns, from the front backwards.
    if (arePassable({0, Game::FarLeft, 4, 8})) Friar::slideCounter = SlideLeft;
    if (arePassable({Game::FarRight, 3, 7, 15})) Friar::slideCounter = SlideRight;
}

/// Left and Right turn him, Up walks.
void steerClassic() {
    const int32_t sense = Friar::controlsReversed ? -1 : 1;
    if (std::exchange(Keyboard::leftHeld, false)) {
        Game::turnCurrent(sense * QuarterLeft);
    } else if (std::exchange(Keyboard::rightHeld, false)) {
        Game::turnCurrent(sense * QuarterRight);
    } else if (Keyboard::upHeld) {
        Friar::tryStepForward();
    }
}

std::optional<Orientation> wantedOnScreen() {
    if (Keyboard::leftHeld) return West;
    if (Keyboard::upHeld) return North;
    if (Keyboard::downHeld) return South;
    if (Keyboard::rightHeld) return East;
    return std::nullopt;
}

void headFor(Orientation wanted) {
    const Orientation facing =
        turned(Game::relativeOrientation(friar().orientation), Friar::controlsReversed ? HalfTurn : 0);
    // A key that is kept down keeps him on his way when the next screen is seen from another side.
    if (wanted != facing && wanted != Friar::lastDirection) {
        const int32_t quarters = quartersBetween(facing, wanted);
        Game::turnCurrent(quarters == HalfTurn && !Friar::mouseButton ? QuarterRight : quarters);
    } else if (Keyboard::wHeld || !(Keyboard::spacePressed || Friar::mouseButton)) {
        if (Friar::tryStepForward()) Friar::lastDirection = wanted;
    }
}

/// The arrows, or the mouse, name a direction on the screen.
void steerDirectional() {
    if (const std::optional<Orientation> wanted = wantedOnScreen()) {
        headFor(*wanted);
    } else if (Keyboard::wHeld) {
        Friar::tryStepForward();
    } else {
        Friar::lastDirection = Friar::NoDirection;
    }
    if (std::exchange(Friar::mouseReleased, false)) {
        Keyboard::releaseDirections();
        Friar::mouseButton = false;
    }
}

}  // namespace

void J_pb_i::playerInput() {
    Entity& self = friar();
    if (self.state > Gone) return driftOutOfView(self);
    if (self.state == Gone || Camera::followedIndex != Who::Friar) return;
    if (slideCounter != 0) {
        slideStep();
    } else if (Game::keyboardControl) {
        steerClassic();
    } else {
        steerDirectional();
    }
}

bool J_pb_i::tryStepForward() {
    if (stepAhead()) return true;
    if (PauseMenu::showExtras) considerSlide();
    return false;
}

void J_pb_i::slideStep() {
    if (!Keyboard::walkKeyHeld()) {
        slideCounter = 0;
        return;
    }
    const int32_t aside = slideCounter >= SlideLeft ? QuarterLeft : QuarterRight;
    const int32_t stage = slideCounter++ % SlideRight;
    if (stage == TurnAside) return Game::turnCurrent(aside);
    if (stage == Sidestep && stepAhead()) return;
    Game::turnCurrent(-aside);
    slideCounter = 0;
}
