#include "playthrough/bot/newcomer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/cast/abbot.h"
#include "game/cast/cellarer.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/engine/projection.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/doors.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

// What a person is like. These are fixed from how a newcomer is described, and not from what he achieves.
/// A third of a second, in passes of the frame loop.
constexpr size_t ReactionPasses = 10;
/// He keeps this far behind his guide, in units of the floor; a new distance after every pause.
constexpr double NearestTrail = 4;
constexpr double FarthestTrail = 7;
/// Once in about ten seconds, for one to two seconds, he stops to look about him. In steps of the world.
constexpr uint32_t LookEvery = 150;
constexpr uint32_t ShortestLook = 15;
constexpr uint32_t LongestLook = 30;
/// When half a second of walking has not moved him, he tries to one side for a moment.
constexpr int32_t StuckLimit = 8;
constexpr int32_t DodgeLength = 12;
/// He remembers this many of the places where he saw his guide on the screen.
constexpr size_t Footsteps = 64;
/// A turn in classic control that he does not see happen within this many passes is tried again.
constexpr int32_t LongestTurnWait = 30;
/// He is at a point when he stands within this of it.
constexpr double AtHand = 1;
/// He keeps to one direction until another is clearly better.
constexpr double Steadiness = 0.75;

constexpr Key::Code Arrows[] = {Key::Right, Key::Up, Key::Left, Key::Down};

bool isPlaying() {
    return !Intro::running && Parchment::parchmentState == Parchment::Idle && !Game::endScreenShown;
}

bool worldStepsNext() {
    return !SpiralWipe::running && (Game::logicCounter % 2 == 0 || !Game::stepDone);
}

/// Where on the view an entity's feet are drawn, if it is drawn at all.
std::optional<Glance::Point> feetOf(const Entity& entity) {
    const Sprite& sprite = Game::spriteOf(entity);
    if (!sprite.visible || sprite.hideRequested) return std::nullopt;
    const int32_t u = entity.x - Game::viewOriginX + Projection::Margin;
    const int32_t v = entity.y - Game::viewOriginY + Projection::Margin;
    const Projection::Point point = Projection::rotate(u, v, Game::cameraOrientation);
    const int32_t z = entity.height - Game::viewFloorBase;
    return Glance::Point{static_cast<double>(Projection::pixelX(point)),
                         static_cast<double>(Projection::pixelY(point, z))};
}

/// The floor between two points of the picture, as the eye reads it: how far along each of the screen's four
/// directions (down-right, up-right, up-left, down-left) the second lies from the first. Heights are not told
/// apart from distance, as they are not at a glance.
std::array<double, 4> floorBetween(Glance::Point from, Glance::Point to) {
    const double across = (to.x - from.x) / 8;
    const double down = (to.y - from.y) / 4;
    const double u = (across + down) / 2;
    const double v = (down - across) / 2;
    return {u, -v, -u, v};
}

double distance(const std::array<double, 4>& floor) {
    return std::hypot(floor[0], floor[1]);
}

Orientation best(const std::array<double, 4>& floor, std::optional<Orientation> current) {
    const auto most = static_cast<Orientation>(std::ranges::max_element(floor) - floor.begin());
    if (current && floor[*current] >= floor[most] - Steadiness) return *current;
    return most;
}

}  // namespace

Glance Glance::now(Who guide) {
    Glance glance;
    glance.originX = Game::viewOriginX;
    glance.originY = Game::viewOriginY;
    glance.floorBase = Game::viewFloorBase;
    glance.camera = Game::cameraOrientation;
    glance.self = feetOf(friar());
    glance.guide = feetOf(character(guide));
    glance.facing = turned(friar().orientation, -Game::cameraOrientation);
    for (const Entity& door : Doors::doors) {
        if (const auto point = feetOf(door)) glance.doors.push_back(*point);
    }
    if (glance.guide) {
        const Point near = *glance.guide;
        std::ranges::sort(glance.doors, {}, [&](const Point& door) {
            return std::hypot(door.x - near.x, (door.y - near.y) * 2);
        });
    }
    return glance;
}

Newcomer::Newcomer(Hands& keys, bool directionalControl, uint32_t seed)
    : hands(keys), directional(directionalControl), whim(seed) {
    std::uniform_real_distribution<double> distance(NearestTrail, FarthestTrail);
    trail = distance(whim);
}

Ordeal Newcomer::beEscorted(int32_t longest) {
    Ordeal ordeal;
    obedienceBefore = Game::obedience;
    heading = turned(friar().orientation, -Game::cameraOrientation);
    const auto welcomed = [] { return Story::isEventFlagSet(Flag::Welcomed) && Friar::playerHasControl; };
    for (; ordeal.steps < longest && isPlaying() && !welcomed(); ++ordeal.steps) {
        if (sight.size() >= ReactionPasses) decide(sight.front());
        stepTheWorld();
        keepAccount(ordeal);
        if (ordeal.sentAway) break;
    }
    hands.releaseAll();
    ordeal.escorted = welcomed();
    ordeal.obedience = Game::obedience;
    ordeal.screen = Game::currentScreen;
    ordeal.end = friar().position();
    return ordeal;
}

void Newcomer::stepTheWorld() {
    do {
        hands.pass();
        look();
    } while (isPlaying() && !worldStepsNext());
}

void Newcomer::look() {
    sight.push_back(Glance::now(Who::Cellarer));
    while (sight.size() > ReactionPasses) sight.pop_front();
    if (turnWait > 0) --turnWait;
}

void Newcomer::decide(const Glance& seen) {
    if (lastActedOn && !seen.sameScreenAs(*lastActedOn)) {
        // The picture has changed, and turned with it: the way he was going is now another way on the screen.
        const int32_t turn = lastActedOn->camera - seen.camera;
        heading = turned(heading, turn);
        if (going) going = turned(*going, turn);
        if (dodgeSteps > 0) dodge = turned(dodge, turn);
        lastSeen.reset();
        footsteps.clear();
        retracing = false;
        stuckAt.reset();
        stuckSteps = 0;
    }
    lastActedOn = seen;

    // Someone else has the word and the friar is moved by the scene; he watches.
    if (!Friar::playerHasControl) return hands.releaseAll();

    if (Dialogue::phraseShowing && Dialogue::currentPhrase == numberOf(Phrase::ThisIsYourCell)) {
        toldOfTheCell = true;
    }

    if (lookingAbout > 0) {
        --lookingAbout;
        if (lookingAbout == 0) {
            std::uniform_real_distribution<double> distance(NearestTrail, FarthestTrail);
            trail = distance(whim);
        }
        return steer(std::nullopt, seen);
    }
    if (whim() % LookEvery == 0) {
        lookingAbout = static_cast<int32_t>(ShortestLook + whim() % (LongestLook - ShortestLook + 1));
        return steer(std::nullopt, seen);
    }

    std::optional<Orientation> wanted;
    if (seen.guide) {
        lastSeen = seen.guide;
        if (footsteps.empty() || distance(floorBetween(footsteps.back(), *seen.guide)) >= AtHand) {
            footsteps.push_back(*seen.guide);
        }
        if (footsteps.size() > Footsteps) footsteps.pop_front();
    }
    while (retracing && seen.self && !footsteps.empty() &&
           distance(floorBetween(*seen.self, footsteps.front())) <= AtHand) {
        footsteps.pop_front();
    }
    if (footsteps.empty()) retracing = false;
    if (!seen.self) {
        wanted = heading;
    } else if (toldOfTheCell && !seen.doors.empty()) {
        // "The abbot waits inside": the door by the guide.
        const auto floor = floorBetween(*seen.self, seen.doors.front());
        wanted = distance(floor) > AtHand ? best(floor, going) : heading;
    } else if (toldOfTheCell) {
        wanted = heading;
    } else if (seen.guide) {
        const auto floor = floorBetween(*seen.self, *seen.guide);
        if (distance(floor) <= trail) {
            retracing = false;
        } else {
            wanted = best(retracing ? floorBetween(*seen.self, footsteps.front()) : floor, going);
        }
    } else if (retracing) {
        wanted = best(floorBetween(*seen.self, footsteps.front()), going);
    } else if (lastSeen) {
        const auto floor = floorBetween(*seen.self, *lastSeen);
        wanted = distance(floor) > AtHand ? best(floor, going) : heading;
    } else {
        wanted = heading;
    }
    if (wanted) heading = *wanted;

    // Walking that does not move him: a step to one side, then on again.
    if (dodgeSteps > 0) {
        --dodgeSteps;
        return steer(dodge, seen);
    }
    const bool walking = wanted && seen.facing == *wanted;
    const bool moved = !stuckAt || !seen.self || stuckAt->x != seen.self->x || stuckAt->y != seen.self->y;
    stuckAt = seen.self;
    stuckSteps = walking && !moved ? stuckSteps + 1 : 0;
    if (stuckSteps >= StuckLimit) {
        stuckSteps = 0;
        // Straight at the guide is no way through: he goes where he saw him walk.
        if (!retracing && !footsteps.empty()) {
            retracing = true;
            return steer(best(floorBetween(*seen.self, footsteps.front()), std::nullopt), seen);
        }
        dodge = turned(*wanted, whim() % 2 == 0 ? QuarterLeft : QuarterRight);
        dodgeSteps = DodgeLength;
        return steer(dodge, seen);
    }
    steer(wanted, seen);
}

void Newcomer::steer(std::optional<Orientation> wanted, const Glance& seen) {
    going = wanted;
    if (directional) {
        for (int32_t direction = 0; direction < 4; ++direction) {
            if (!wanted || direction != *wanted) hands.release(Arrows[direction]);
        }
        if (wanted) hands.hold(Arrows[*wanted]);
        return;
    }
    if (!wanted) return hands.release(Key::Up);
    if (seen.facing == *wanted) {
        turnWait = 0;
        return hands.hold(Key::Up);
    }
    hands.release(Key::Up);
    if (turnWait > 0) return;
    // He sees which way the friar faces, and turns him the shorter way, or to the left when both are as
    // short.
    const int32_t quarters = quartersBetween(seen.facing, *wanted);
    hands.tap(quarters == 3 ? Key::Right : Key::Left);
    turnWait = static_cast<int32_t>(ReactionPasses) + LongestTurnWait;
}

void Newcomer::keepAccount(Ordeal& ordeal) {
    const auto whereNow = [](const Entity& caller) {
        return Ordeal::Summons{0, Game::currentScreen, friar().position(), caller.position(),
                               novice().position()};
    };
    if (Cellarer::outOfSightCounter == 1 && guideLostSight != 1)
        pendingGuide = whereNow(character(Who::Cellarer));
    if (Abbot::outOfSightCounter == 1 && abbotLostSight != 1) pendingAbbot = whereNow(character(Who::Abbot));
    guideLostSight = Cellarer::outOfSightCounter;
    abbotLostSight = Abbot::outOfSightCounter;

    const bool starts =
        Dialogue::phraseShowing && (!phraseWasShowing || Dialogue::currentPhrase != lastPhrase);
    if (starts && Dialogue::currentPhrase == numberOf(Phrase::AbbotIsWaiting)) {
        ordeal.calls.push_back(pendingGuide);
        ordeal.calls.back().phrase = Dialogue::currentPhrase;
    } else if (starts && Dialogue::currentPhrase == numberOf(Phrase::ComeHere)) {
        ordeal.calls.push_back(pendingAbbot);
        ordeal.calls.back().phrase = Dialogue::currentPhrase;
    }
    ordeal.summonses = static_cast<int32_t>(ordeal.calls.size());
    phraseWasShowing = Dialogue::phraseShowing;
    lastPhrase = Dialogue::currentPhrase;

    if (Game::obedience < obedienceBefore) ++ordeal.fines;
    obedienceBefore = Game::obedience;
    ordeal.sentAway = Abbot::isInExpulsionState() || Game::gameOver;
}
