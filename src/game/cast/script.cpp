/*
 * Supplies the steps that the scripts build on: detours, rounds, talks and removal, mostly worked
 * on `Game::current`. Detours and talks both put the real destination aside in `savedDestination`,
 * so only one of them may hold it at a time. `detourStep` starts nothing during a talk, and
 * `beginTalk` cancels a running detour.
 */
#include "game/cast/script.h"

#include <algorithm>
#include <cmath>

#include "game/cast/stage.h"

namespace {

/// Failed attempts after which a character tries going somewhere else.
constexpr int32_t Stuck = 50;
/// Steps for which he keeps to the detour once he moves again.
constexpr int32_t DetourLength = 4;

constexpr Position TourGoal{41, 89, 2};

void beginTalk(Entity& self, Phrase phrase) {
    Dialogue::sayList({phrase});
    // On a detour, the destination to go back to has been put aside already.
    if (self.detourCountdown == 0) self.savedDestination = self.destination;
    // A countdown left running would let `detourStep` bring back the old destination in the middle
    // of the talk.
    self.detourCountdown = 0;
    self.destination = Destination::ToFriar;
    self.talking = true;
    Game::clearCommands();
}

void endTalk(Entity& self, Flag held) {
    self.talking = false;
    self.destination = self.savedDestination;
    Story::setEventFlag(held);
}

}  // namespace

bool J_pb_d::detourStep() {
    Entity& self = *Game::current;
    if (self.blockedCount >= Stuck && !self.talking) {
        // Saved only when a detour begins; while he stays stuck a new place is drawn in every
        // step, and saving again would lose the real destination.
        if (self.detourCountdown == 0) self.savedDestination = self.destination;
        self.detourCountdown = DetourLength;
        self.destination = (Game::randomValue & 0xFF) % checkedDeref(self.places).rowCount();
        return true;
    }
    if (self.detourCountdown == 0) return false;
    // From 4, three steps answer true; the fourth restores the destination and answers false, so
    // the script has its turn in that same step.
    if (--self.detourCountdown > 0) return true;
    self.destination = self.savedDestination;
    return false;
}

void J_pb_d::routeStep(const Route& route) {
    Entity& self = *Game::current;
    const bool onRoute = std::find(route.begin(), route.end(), self.destination) != route.end();
    if (!onRoute) self.destination = route.row(0).place;
    if (!self.hasArrived()) return;
    if (self.routeWait > 0) {
        --self.routeWait;
        return;
    }
    self.routePosition = (self.routePosition + 1) % route.rowCount();
    const Stop next = route.row(self.routePosition);
    self.destination = next.place;
    // Loaded on setting out but counted down only after arrival: a wait of 50 holds him for 50
    // steps there, and the next one sends him on.
    self.routeWait = next.wait;
}

bool J_pb_d::tryStartTalk(Phrase phrase, Flag held, bool onlyWhenArrived, int32_t day) {
    Entity& self = *Game::current;
    // A day below 1 means that any day will do.
    if (day >= 1 && day != Clock::day) return false;
    if (self.talking) {
        // An hour that is up ends as the phrase closes, before he has another turn.
        const bool lastChance = Clock::hourIsUp() && Dialogue::phraseSpoken;
        if (!Dialogue::phraseShowing || lastChance) endTalk(self, held);
        return true;
    }
    if (onlyWhenArrived && !self.hasArrived()) return false;
    if (!Game::playerNear() || Dialogue::phraseShowing || happened(held) || !Friar::playerHasControl) {
        return false;
    }
    beginTalk(self, phrase);
    return true;
}

void J_pb_d::stopAndTalk(Phrase phrase) {
    Entity& self = *Game::current;
    Game::clearCommands();
    self.destination = Destination::ToFriar;
    // Control stays with the scene after this returns; a later step such as `closeScene` has to
    // give it back.
    Friar::takeControlFromPlayer();
    friar().reached = friar().destination;
    Friar::setFollowedCharacter(&self);
    Dialogue::forceSay(phrase);
}

void J_pb_d::removeCharacter(Who who) {
    Entity& leaving = character(who);
    vanish(leaving, West);
    leaving.present = false;
    leaving.state = 0;
}

bool J_pb_d::hasArrived() {
    return Game::current->hasArrived();
}

bool J_pb_d::characterHasArrived(Who who) {
    return character(who).hasArrived();
}

// Measured from `TourGoal` on the ground, without height, and rounded down: the point 44, 93 gives
// 3 and 4, hence 5.
int32_t J_pb_d::distanceFromPoint(int32_t x, int32_t y) {
    const int32_t dx = x - TourGoal.x;
    const int32_t dy = y - TourGoal.y;
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}
