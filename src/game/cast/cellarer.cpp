/*
 * Drives the man who meets the friar on the first day, leads him to his cell and later puts out a
 * lamp. The hour and the day pick his duty in think; at Terce on day 1 escort runs a chain of
 * states, and showTheWay handles the legs on which he walks ahead. If the friar drops out of
 * sight, the state is kept while summonFriar calls him, so the tour goes on from the same leg.
 */
#include "game/cast/cellarer.h"

#include "game/cast/abbot.h"
#include "game/cast/stage.h"
#include "game/world/objects.h"

namespace {

enum PlaceNumber : int32_t {
    Bed = 2,
    Scullery = 3,
    KitchenSouth = 4,
    KitchenNorth = 5,
    Storeroom = 6,
    Gate = 7,
    ChurchSquare = 8,
    Cloister = 9,
    FriarsDoor = 10,
    ByTheJar = 11,
    Workshop = 12,
};

enum EscortState : int32_t {
    WaitingAtTheGate = 0,
    Greeting = 1,
    ToTheSquare = 2,
    ToTheCloister = 3,
    ToTheCell = 4,
    AtTheCell = 5,
    Relieved = 6,
};

constexpr Summons AbbotIsWaiting{Phrase::AbbotIsWaiting, 40};

void remark(Entity& self, Phrase phrase, EscortState nextState) {
    Dialogue::forceSay(phrase);
    self.state = nextState;
}

/// Walks ahead of the friar, with a word about each place on the way.
void showTheWay(Entity& self) {
    if (!Game::playerInSight()) return Cellarer::summonFriar(self);
    // The count covers one absence at a time, so it starts afresh once the friar is seen.
    Cellarer::outOfSightCounter = 0;

    switch (self.state) {
    case Greeting:
        if (Dialogue::phraseShowing) return;
        // His destination is still the friar when the welcome ends, so that step only turns him
        // towards the square. The remark comes on the next one, when the destination already
        // matches.
        if (self.destination == ChurchSquare) remark(self, Phrase::AboutTheOrientation, ToTheSquare);
        self.destination = ChurchSquare;
        return;
    case ToTheSquare:
        if (walkTo(self, ChurchSquare)) remark(self, Phrase::AboutTheCloister, ToTheCloister);
        return;
    case ToTheCloister:
        if (walkTo(self, Cloister)) remark(self, Phrase::MonksAreBusy, ToTheCell);
        return;
    case ToTheCell:
        if (walkTo(self, FriarsDoor)) remark(self, Phrase::ThisIsYourCell, AtTheCell);
        return;
    }
}

/// Takes the friar from the gate to his cell, where the abbot is waiting.
void escort(Entity& self) {
    // Tested ahead of the switch, so the abbot's welcome or an expulsion ends the tour from
    // whatever leg it has reached. No case leaves Relieved again.
    if (character(Who::Abbot).state == Abbot::Welcoming || Abbot::isInExpulsionState()) self.state = Relieved;

    switch (self.state) {
    case WaitingAtTheGate:
        self.destination = Gate;
        if (!Game::playerInSight()) return;
        self.destination = Destination::ToFriar;
        Dialogue::say(Phrase::CellarersWelcome);
        self.state = Greeting;
        return;
    case AtTheCell:
        self.destination = FriarsDoor;
        // A friar inside his cell may be out of sight but has arrived, so he is not called.
        if (!Game::playerInSight() && !Game::showsScreen(Screen::FriarsCell)) Cellarer::summonFriar(self);
        return;
    case Relieved: self.destination = Bed; return;
    default: return showTheWay(self);
    }
}

/// Promises the friar a lamp on the second afternoon, and leaves it out as he passes through the scullery.
void seeToTheKitchen(Entity& self) {
    if (happened(Flag::KnowsOssuaryWay) &&
        Script::tryStartTalk(Phrase::LampInTheKitchen, Flag::PromisedLamp, Script::Anywhere, 2)) {
        return;
    }
    const bool owesALamp =
        Clock::day == 2 && happened(Flag::PromisedLamp) && !novice().carried.has(Item::Lamp);
    // The scullery must still be his destination, so this comes before routeStep can choose
    // another stop. Once the novice carries the lamp, owesALamp is false and it is not put out
    // again.
    if (owesALamp && self.destination == Scullery && self.hasArrived()) {
        Objects::placeObject(Item::Lamp, Objects::LampInKitchen);
    }
    Script::routeStep(Cellarer::route);
}

}  // namespace

void J_pb_m::classInit() {
    places = makePlaces({
        {Church, {West, 141, 73, 2}},
        {Refectory, {North, 41, 79, 2}},
        {Bed, {West, 89, 133, 2}},
        {Scullery, {East, 88, 42, 0}},
        {KitchenSouth, {West, 71, 71, 2}},
        {KitchenNorth, {West, 71, 67, 2}},
        {Storeroom, {South, 87, 73, 2}},
        {Gate, {South, 136, 184, 0}},
        {ChurchSquare, {North, 168, 136, 0}},
        {Cloister, {North, 203, 104, 0}},
        {FriarsDoor, {East, 164, 34, 2}},
        {ByTheJar, {East, 156, 171, 0}},
        {Workshop, {West, 85, 187, 0}},
    });
    route = Route{{KitchenSouth, 50}, {KitchenNorth, 50}, {Scullery, 100},
                  {Storeroom, 75},    {KitchenSouth, 50}, {KitchenNorth, 50}};
}

// He opens on a row of places, so classInit must have run first.
void J_pb_m::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = places.row(Gate), .costume = Costume::Cellarer, .passes = HisPasses});
    outOfSightCounter = 0;
}

void J_pb_m::think(Entity& self) {
    if (!isFreeToAct(self) || isCalling(self)) return;

    switch (Clock::hour) {
    case Hour::Terce:
        if (Clock::day == 1) return escort(self);
        if (Clock::day != 5) return routeStep(route);
        self.destination = Workshop;
        return;
    case Hour::None: return seeToTheKitchen(self);
    default: return keepTheRule(self, Bed, ByTheJar);
    }
}

void J_pb_m::summonFriar(Entity& self) {
    summon(self, AbbotIsWaiting, outOfSightCounter);
}
