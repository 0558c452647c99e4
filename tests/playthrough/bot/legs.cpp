/*
 * Plans ways for the friar and turns them into keys, one game step per call. walk and idle first
 * carry on any step aside; otherwise follow drops the stances already reached, searches again when
 * the way no longer serves, and then stops, turns or strides. The count of held-up steps changes
 * whom a search avoids and, past a limit, sends him aside. sendNovice steers the novice by the
 * friar's facing and falls back on walk.
 */
#include "playthrough/bot/legs.h"

#include <algorithm>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/frame/keyboard.h"

namespace {

// In game steps.
constexpr int32_t PauseAfterFailedSearch = 40;
constexpr int32_t Hindrance = 8;
constexpr int32_t Patience = 40;

constexpr Key::Code Arrows[] = {Key::Right, Key::Up, Key::Left, Key::Down};

// With Hindrance at 8, counts of 0 to 7 give Standers, 8 to 23 Walkers, and 24 or more TheNovice.
Avoiding avoidingAfter(int32_t stepsHeldUp) {
    if (stepsHeldUp < Hindrance) return Avoiding::Standers;
    return stepsHeldUp < 3 * Hindrance ? Avoiding::Walkers : Avoiding::TheNovice;
}

bool takesCommand() {
    return friar().isBetweenSteps() && friar().waitCounter == 0;
}

/// In directional control, the arrow that means a direction on the friar's own screen.
Key::Code arrowFor(Orientation direction) {
    const Entity& self = friar();
    const int32_t camera =
        ScreenGrid::cameraOf({self.x / ScreenGrid::ScreenSize, self.y / ScreenGrid::ScreenSize, 0});
    // Arrows runs in quarter turns, so taking the camera's quarters off a direction gives the
    // index of its arrow on the screen. Reversed controls add a half turn, which swaps Right with
    // Left and Up with Down.
    return Arrows[turned(direction, (Friar::controlsReversed ? HalfTurn : 0) - camera)];
}

Key::Code goAheadKey() {
    return Game::keyboardControl ? Key::Down : Key::Space;
}

bool isHoldingSomeoneUp() {
    constexpr int32_t Near = 8;
    constexpr int32_t Attempts = 12;
    return std::ranges::any_of(Game::characters, [](const Entity& other) {
        return other.who() > Who::Novice && other.present && !other.hasArrived() &&
               other.blockedCount > Attempts && cellsBetween(other.position(), friar().position()) <= Near;
    });
}

}  // namespace

void Legs::walk(const Goal& goal, size_t shortBy) {
    if (stepAside()) return;
    follow(goal, shortBy);
    // Standing at the end of the way never runs into Patience, because follow calls halt there and
    // that zeroes stepsHeldUp. With `shortBy` above 0, someone he blocks can still send him aside.
    if (stepsHeldUp > Patience || (shortBy > 0 && way.size() <= shortBy && isHoldingSomeoneUp())) {
        beginStepAside();
    }
}

void Legs::idle() {
    if (stepAside()) return;
    halt();
    if (isHoldingSomeoneUp()) beginStepAside();
}

void Legs::halt() {
    hands.releaseAll();
    stepsHeldUp = 0;
}

void Legs::forgetWay() {
    way.clear();
    aside.reset();
    searchPause = stepsHeldUp = 0;
}

void Legs::follow(const Goal& goal, size_t shortBy) {
    ++wayAge;
    if (!takesCommand()) return;
    const Stance now = Stance::of(friar());
    // Counted only when he can take a command, so a stride in progress does not pass for standing
    // still.
    stepsHeldUp = now.at == last.at ? stepsHeldUp + 1 : 0;
    if (!way.empty() && now == way.front()) {
        way.pop_front();
    } else if (now != last) {
        way.clear();
    }
    last = now;

    if (goal.accepts(now)) {
        way.clear();
    } else if (searchPause > 0) {
        --searchPause;
    } else if (needsNewWay(goal)) {
        way = findFriarsWay(goal, avoidingAfter(stepsHeldUp)).value_or(Way());
        wayAge = 0;
        wentRound = stepsHeldUp >= Hindrance;
        // Without the pause, the empty way would set off a new search at every step.
        if (way.empty()) searchPause = PauseAfterFailedSearch;
    }

    if (way.size() <= shortBy) return halt();
    hands.release(Key::Space);
    if (Friar::slideCounter != 0) {
        releaseArrowsBut(std::nullopt);
    } else if (way.front().at == now.at) {
        turnTowards(way.front().facing);
    } else {
        stride();
    }
}

bool Legs::needsNewWay(const Goal& goal) const {
    if (way.empty()) return true;
    // The longer the way, the longer it serves although its goal, or whoever it goes round, has moved.
    const bool mayBeStale = wentRound || !goal.accepts(way.back());
    // A stale way of 20 moves is replaced after 10 steps, or after 18 if it went round someone.
    if (mayBeStale && wayAge >= std::ssize(way) / 2 + (wentRound ? Hindrance : 0)) return true;
    return wayAge >= Hindrance && (stepsHeldUp >= Hindrance || isSomeoneStandingOn(way));
}

void Legs::beginStepAside() {
    const Position from = friar().position();
    const auto cells = static_cast<int32_t>(3 + whim() % 5);
    const auto sideways = static_cast<int32_t>(whim() % 4);
    forgetWay();
    // The lambda captures by value because the goal outlives this call. `offLine` is the smaller
    // of the two offsets: with `sideways` at 2, a spot straight ahead has 0 and is turned down.
    aside = {from, ScreenGrid::ScreenSize, [=](const Stance& stance) {
                 const int32_t offLine =
                     std::min(std::abs(stance.at.x - from.x), std::abs(stance.at.y - from.y));
                 return stance.footing == Stance::Level && cellsBetween(stance.at, from) >= cells &&
                        offLine >= sideways;
             }};
    asideSteps = 8 * cells;
}

bool Legs::stepAside() {
    if (!aside) return false;
    follow(*aside, 0);
    // Reaching the spot does not end this; the count does, after 24 to 56 steps, so he waits there
    // for the rest.
    if (--asideSteps == 0) forgetWay();
    return true;
}

void Legs::sendNovice(const Goal& goal) {
    constexpr int32_t AtHand = 5;
    const Position here = friar().position();
    // He walks up to within 5 cells but still counts as near at 10, so small shifts do not set him
    // walking again.
    const bool together = onSameScreen(here, goal.centre) && cellsBetween(here, goal.centre) <= 2 * AtHand &&
                          cellsBetween(novice().position(), here) <= ScreenGrid::ScreenSize;
    const std::optional<Way> his = together && !friar().onSlope ? findNovicesWay(goal, here) : std::nullopt;
    if (!his) {
        hands.release(goAheadKey());
        if (together) return makeRoomForNovice(goal);
        return walk({goal.centre, AtHand, [&](const Stance& stance) {
                         return onSameScreen(stance.at, goal.centre) &&
                                cellsBetween(stance.at, goal.centre) <= AtHand;
                     }});
    }

    forgetWay();
    const auto isStride = [](const Stance& stance) { return stance.at != novice().position(); };
    // Stances on the novice's own cell are mere turns, so the first one elsewhere holds the
    // direction to show.
    const Orientation direction = std::ranges::find_if(*his, isStride)->facing;
    releaseArrowsBut(goAheadKey());
    if (friar().orientation == direction) {
        hands.hold(goAheadKey());
    } else if (takesCommand()) {
        turnTowards(direction);
    }
}

void Legs::makeRoomForNovice(const Goal& goal) {
    const Goal room{goal.centre, ScreenGrid::ScreenSize, [&](const Stance& stance) {
                        return stance.footing == Stance::Level && onSameScreen(stance.at, goal.centre) &&
                               cellsBetween(stance.at, goal.centre) <= ScreenGrid::ScreenSize / 2 &&
                               findNovicesWay(goal, stance.at);
                    }};
    walk(room);
}

void Legs::stride() {
    const Key::Code key = Game::keyboardControl ? Key::Up : arrowFor(friar().orientation);
    releaseArrowsBut(key);
    // A door that cannot shut on him takes the keys out of his hands.
    if (hands.holds(key) && Keyboard::walkKeyHeld()) return;
    hands.release(key);
    hands.press(key);
}

void Legs::turnTowards(Orientation wanted) {
    if (!Game::keyboardControl) {
        releaseArrowsBut(std::nullopt);
        return hands.press(arrowFor(wanted));
    }
    hands.release(Key::Up);
    if (Keyboard::leftHeld || Keyboard::rightHeld) return;
    // A half turn is not QuarterLeft, so it goes to the right, one quarter per tap. Reversed
    // controls swap the two keys.
    const bool left = quartersBetween(friar().orientation, wanted) == QuarterLeft;
    hands.tap(left != Friar::controlsReversed ? Key::Left : Key::Right);
}

void Legs::releaseArrowsBut(std::optional<Key::Code> kept) {
    for (const Key::Code arrow : Arrows) {
        if (arrow != kept) hands.release(arrow);
    }
}
