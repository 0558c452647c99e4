/*
 * Plays the game through the keys alone: an errand is a condition that ends it and an action that
 * sets the keys, and `run` alternates the two, one step of the world at a time. Between actions,
 * `step` lets passes go by until the world is due to move again, so each decision rests on the
 * latest state. `run` compares the clock with the hour that `spendHour` noted, so errands belong
 * inside `spendHour`. The menu and the screens outside play are worked by taps and counted in
 * passes, not steps.
 */
#include "playthrough/bot/player.h"

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/objects.h"
#include "playthrough/bot/stranded.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

/// In game steps: a quarter of an hour of play.
constexpr int32_t LongestErrand = 14'000;
// In passes. A fade that Space has started must be given time to end.
constexpr int32_t LongestScreen = 100'000;
// Both are passes between two taps of Space.
constexpr int32_t Briskly = 4;
constexpr int32_t Leisurely = 300;

constexpr int32_t TalkingDistance = 2;

// The values are how often `choose` presses Down before Space.
enum MenuLine : int32_t { Save = 1, Load = 2, Control = 5, Exit = 9 };

// With no wipe running, a `logicCounter` of 8 gives true; 7 gives true only while `stepDone` is
// unset.
bool worldStepsNext() {
    return !SpiralWipe::running && (Game::logicCounter % 2 == 0 || !Game::stepDone);
}

std::string coordinatesOf(const Place& place) {
    return std::to_string(place.x) + ", " + std::to_string(place.y) + ", " + std::to_string(place.height);
}

template <typename Name>
std::string numbered(const std::string& text, Name name) {
    return text + " " + std::to_string(numberOf(name));
}

// Someone bound for a character, perhaps for the friar himself, is left to get there. Anyone else
// is followed five moves behind while he walks and approached fully once he has arrived.
void approach(Legs& legs, const Entity& other) {
    constexpr size_t MovesBehind = 5;
    if (other.destination >= Destination::FirstCharacter) return legs.idle();
    legs.walk(Goal::within(TalkingDistance, other.position()), other.hasArrived() ? 0 : MovesBehind);
}

/// An object that has been taken and given away again stays marked as held.
Condition taken(Item item) {
    return [item] {
        const Entity& object = Objects::object(item);
        // Friar and novice have the two lowest numbers, so this covers either as the marked
        // holder.
        return (friar().carried.with(novice().carried)).has(item) ||
               (object.held && object.holder <= numberOf(Who::Novice));
    };
}

}  // namespace

void Player::sitThroughOpening() {
    tapSpaceUntil([] { return !Intro::running; }, Briskly, "the intro");
    tapSpaceUntil(isPlaying, Briskly, "the first parchment");
    // Reaches the point between two steps of the world, where the menu can be used.
    step();
    chooseControl();
}

void Player::sitThroughEnding() {
    hands.releaseAll();
    // Play stops for a lost game as well as a won one; only this flag tells them apart.
    if (!Game::solved) throw Stranded("lost the game");
    // Ctrl hurries the pen.
    hands.hold(Key::Ctrl);
    tapSpaceUntil([] { return Parchment::currentText == Parchment::finalText.get(); }, Leisurely,
                  "the last scene");
    tapSpaceUntil([] { return Game::endScreenShown; }, Leisurely, "the final parchment");
    hands.release(Key::Ctrl);
    tapSpaceUntil([] { return Game::pictureShowRunning; }, Leisurely, "the last page");
    // The wait above saw the show begin. Without it, this condition would hold before the show had
    // started.
    tapSpaceUntil([] { return !Game::pictureShowRunning; }, Leisurely, "the picture show");
    hands.pass();
    if (!Intro::running) throw Stranded("found no intro after the picture show");
}

void Player::leaveScoreScreen() {
    hands.releaseAll();
    tapSpaceUntil(isPlaying, Leisurely, "the score screen");
    step();
}

// `done` is tested before each tap, so a screen that has already gone gets none. Counting from 1
// puts the taps, with four passes each, on passes 4, 8, 12 and so on.
void Player::tapSpaceUntil(const Condition& done, int32_t passesPerTap, const std::string& what) {
    for (int32_t passes = 1; !done(); ++passes) {
        if (passes > LongestScreen) throw Stranded("found no end to " + what);
        if (passes % passesPerTap == 0) hands.tap(Key::Space);
        hands.pass();
    }
}

void Player::openMenu() {
    hands.releaseAll();
    while (!Game::menuOpen) {
        hands.tap(Key::Escape);
        hands.pass();
    }
}

// Counts from the top line, which is 0, so the list must have been freshly opened: `Control` takes
// five presses of Down, then Space.
void Player::choose(int32_t line) {
    for (int32_t i = 0; i < line; ++i) {
        hands.press(Key::Down);
        hands.pass();
        hands.release(Key::Down);
    }
    hands.tap(Key::Space);
    hands.pass();
}

void Player::chooseControl() {
    // The two flags are opposites: `keyboardControl` true suits `directional` false. Only equal
    // flags call for the menu, where one choice switches the mode.
    if (Game::keyboardControl != habits.directional) return;
    openMenu();
    choose(Control);
    hands.tap(Key::Escape);
    step();
}

void Player::save(int32_t slot) {
    openMenu();
    choose(Save);
    choose(slot);
    hands.tap(Key::Escape);
    hands.pass();
}

void Player::load(int32_t slot) {
    openMenu();
    choose(Load);
    choose(slot);
    // The request is raised by the choice itself and carried out in later passes. The control mode
    // is looked at only after it has been cleared, when the loaded game is in place.
    if (!Game::loadRequested) throw Stranded(numbered("found nothing in slot", slot));
    while (Game::loadRequested) step();
    chooseControl();
}

void Player::quit() {
    openMenu();
    choose(Exit);
    // Reached only if choosing `Exit` did not end the process; it also keeps the promise never to
    // return.
    throw Stranded("could not leave by the menu");
}

bool Player::isPlaying() {
    return !Intro::running && Parchment::parchmentState == Parchment::Idle && !Game::endScreenShown;
}

// Takes at least one pass, even if the world is due already. It also returns when play stops, so
// callers must test `isPlaying` before they rely on the game.
void Player::step() {
    do {
        hands.pass();
    } while (isPlaying() && !worldStepsNext());
}

void Player::spendHour(const std::function<void(Player&)>& errands) {
    hour = Clock::hourOfWeek();
    errands(*this);
    // Uses up what is left of the hour; returns at once if the errands have already outlasted it.
    waitUntil(never());
}

// Returns when `done` holds, but also when the hour or the game ends, so a caller can't take
// `done` for granted. It does not let go of the keys that `act` set last.
void Player::run(const std::string& errand, const Condition& done, const std::function<void(Legs&)>& act) {
    legs.forgetWay();
    for (int32_t steps = 0; isPlaying() && Clock::hourOfWeek() == hour && !done(); ++steps) {
        if (steps > LongestErrand) throw Stranded("gave up " + errand);
        if (Friar::playerHasControl) {
            act(legs);
        } else {
            watchScene();
        }
        // A fine shows as a drop in obedience across a single step, so the value is taken just
        // before it.
        const int32_t obedience = Game::obedience;
        step();
        if (habits.mindsFines && Game::obedience < obedience) throw Stranded("was fined while " + errand);
        if (onStep && isPlaying()) onStep();
    }
}

void Player::watchScene() {
    constexpr int32_t StepsPerTap = 8;

    // A scene may leave the friar elsewhere, so the way planned before it is dropped along with
    // the keys.
    legs.halt();
    legs.forgetWay();
    // Halving the counter gives steps: 32 becomes 16 and allows a tap, 34 becomes 17 and does not.
    const bool isTime = Game::logicCounter / 2 % StepsPerTap == 0;
    if (habits.skipsSpeech && Dialogue::phraseShowing && isTime) hands.tap(Key::Space);
}

void Player::waitUntil(const Condition& done) {
    run("waiting", done, &Legs::idle);
}

void Player::goTo(const Place& place) {
    // Ends on arrival, whereas `standAt` keeps asking for the place until its own condition holds.
    standAt(place, [goal = Goal::at(place)] { return goal.accepts(Stance::of(friar())); });
}

void Player::standAt(const Place& place, const Condition& done) {
    run("making for " + coordinatesOf(place), done, [goal = Goal::at(place)](Legs& his) { his.walk(goal); });
}

void Player::follow(Who leader, const Condition& done) {
    constexpr size_t MovesBehind = 2;
    constexpr int32_t WellInSight = 5;
    const Entity& other = character(leader);
    run(numbered("following character", leader), done, [&](Legs& his) {
        const bool coming = other.destination == Destination::ToFriar;
        // A leader who is coming to the friar is waited for once he is within five cells; walking
        // on would only make the friar circle him.
        if (coming && cellsBetween(other.position(), friar().position()) <= WellInSight) return his.halt();
        his.walk(Goal::beside(other.position()), MovesBehind);
    });
}

void Player::meet(Who who, const Condition& done) {
    run(numbered("meeting character", who), done, [&](Legs& his) { approach(his, character(who)); });
}

void Player::waylay(Who who, const Place& haunt, const Condition& done) {
    constexpr int32_t Aside = 6;
    const Position point{haunt.x, haunt.y, haunt.height};
    run(numbered("waylaying character", who), done, [&](Legs& his) {
        // Distance is measured from the haunt, not from the friar: at six cells he goes up to the
        // person, at seven he returns to his post.
        if (cellsBetween(character(who).position(), point) <= Aside) return approach(his, character(who));
        his.walk(Goal::within(TalkingDistance, point), Aside);
    });
}

void Player::take(Item item) {
    if (habits.overlooks.has(item)) return;
    run(numbered("taking object", item), taken(item),
        [&](Legs& his) { his.walk(Goal::before(Objects::object(item).position())); });
}

void Player::haveNoviceTake(Item item) {
    if (habits.overlooks.has(item)) return;
    run(numbered("sending the novice for object", item), taken(item),
        [&](Legs& his) { his.sendNovice(Goal::before(Objects::object(item).position())); });
    // `run` leaves the novice's keys as they were last set, so they are released here.
    legs.halt();
}

void Player::holdKeys(std::initializer_list<Key::Code> keys, const Condition& done) {
    legs.halt();
    run("holding keys", done, [&](Legs&) {
        // Held anew in each step, because a scene in between makes `watchScene` release them.
        for (const Key::Code key : keys) hands.hold(key);
    });
    legs.halt();
}

// For errands that last until the hour or the game ends.
Condition never() {
    return [] { return false; };
}

Condition known(Flag flag) {
    return [flag] { return Story::isEventFlagSet(flag); };
}

// Unlike `taken`, this turns false again once the item has left his hands.
Condition carrying(Item item) {
    return [item] { return friar().carried.has(item); };
}
