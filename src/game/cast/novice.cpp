/*
 * Steers the novice step by step: `think` deals with the lamp first, then turns the hour into a
 * destination. Prime, sext and vespers go through `leadTheWay`, which announces a move once; at
 * hours without a case of their own he makes for the friar. While `sceneControl` is set, `think`
 * leaves his state and destination alone.
 */
#include "game/cast/novice.h"

#include <utility>

#include "game/cast/stage.h"
#include "game/world/doors.h"
#include "game/world/objects.h"

namespace {

/// He is two pixels shorter than a monk.
constexpr int32_t SpriteOffsetY = -32;

/// Tells the friar when the oil runs low, and when it is gone.
void mindTheLamp() {
    // Reading the lamp's state also puts it back to `Burning`, so a report of `Low` or `Out` is
    // acted on once and not again in the next step.
    switch (std::exchange(Clock::lampState, LampState::Burning)) {
    case LampState::Burning: break;
    case LampState::Low: Dialogue::say(Phrase::LampIsLow); break;
    case LampState::Out:
        Clock::lampLit = false;
        Dialogue::forceSay(Phrase::LampIsOut);
        Clock::darkCountdown = Clock::DarkTime;
        Game::clearScreenTiles();
        Objects::takeObjects(Who::Novice, Item::Lamp);
        break;
    }
}

/// Goes ahead at the bell, and says where to if the friar is there to hear it.
void leadTheWay(Entity& self, int32_t destination, Novice::State state, Phrase announcement) {
    self.destination = destination;
    Novice::nextState = state;
    // Compares the old state before it is overwritten, or the phrase would come in every step. If
    // the friar is out of sight in that first step, the state changes all the same and the
    // announcement is skipped.
    if (self.state != state && Game::playerInSight()) Dialogue::say(announcement);
    self.state = Novice::nextState;
}

}  // namespace

void J_pb_b::classInit() {
    places = makePlaces({
        {Church, {East, 131, 73, 2}},
        {Refectory, {North, 37, 79, 2}},
        {Bed, {North, 168, 24, 0}},
        {FireRoom, {North, 18, 38, 24}},
        {OutOfTheFire, {North, 30, 52, 24}},
        {QuillardsDesk, {East, 77, 67, 15}},
    });
    game = nullptr;
}

void J_pb_b::placeAtStart(Entity& self) {
    // Reckoned from the friar, who must have been placed before: a friar at x 100, y 50 puts him
    // at 98, 51 on the same height.
    takeOpeningPlace(self, places,
                     {.at = {North, friar().x - 2, friar().y + 1, friar().height},
                      .passes = Doors::NovicesPasses,
                      .wanted = {Item::LibraryKey, Item::Lamp}});
    self.extraDoorMask = Pass::Altar;
    self.occupancy = Game::TakenByNovice;
    self.frameTable = &Tables::noviceFrames;
    self.spriteOffsetY = SpriteOffsetY;
    withheld = sceneControl = false;
    nextState = followCounter = clearCountdown = 0;
}

void J_pb_b::think(Entity& self) {
    game = Game::game.get();
    if (sceneControl) return;
    if (friar().carried.has(Item::Manuscript)) Game::noviceFlag = false;
    if (Clock::nightReminder) Dialogue::say(Phrase::DawnIsNear);
    mindTheLamp();

    switch (Clock::hour) {
    case Hour::Prime:
        if (!villagerLeadsTheWay()) return leadTheWay(self, Church, GoingToChurch, Phrase::ToChurch);
        self.state = Following;
        self.destination = Destination::ToFriar;
        return;
    case Hour::Sext: return leadTheWay(self, Refectory, GoingToTable, Phrase::ToRefectory);
    case Hour::Vespers: return leadTheWay(self, Church, GoingToChurch, Phrase::ToChurch);
    case Hour::Compline:
        self.state = GoingToBed;
        self.destination = Bed;
        return;
    default: self.destination = Destination::ToFriar; return;
    }
}
