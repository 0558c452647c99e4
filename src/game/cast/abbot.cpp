#include "game/cast/abbot.h"

#include <algorithm>

#include "game/cast/herbalist.h"
#include "game/cast/stage.h"
#include "game/cast/villager.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "presentation/audio/music_manager.h"
#include "presentation/overlays/clues.h"

namespace {

using enum Abbot::PlaceNumber;
using enum Abbot::State;

constexpr Summons ComeHere{Phrase::ComeHere, 40};

/// Steps that the friar may linger outside his cell at compline, between fines.
constexpr int32_t BedtimeLimit = 100;
/// Steps that he may spend outside the keep by night before the abbot gets up to look for him.
constexpr int32_t WakingCount = 500;
/// Where that count starts again after a search has been called off.
constexpr int32_t LightSleep = 100;
/// Steps after which the abbot gives up looking for the friar and expels him from afar.
constexpr int32_t ExpulsionLimit = 2000;

// The rules of the house.

void pronounceExpulsion() {
    if (Game::gameOver || Dialogue::phraseShowing) return;
    Dialogue::say(Phrase::Expelled);
    Game::gameOver = true;
}

/// Makes for his cell, into which the friar has strayed.
void surpriseIntruder(Entity& self) {
    if (!Game::playerInSight()) {
        self.destination = OwnCell;
        return;
    }
    self.destination = Destination::ToFriar;
    Dialogue::say(Phrase::YouWereInMyCell);
    self.state = Expelling;
}

/// True while a friar who has broken the rules keeps him from everything else.
bool enforceTheRules(Entity& self) {
    if (Clock::hour == Hour::Prime && Friar::isFriarInZone()) self.state = Expelling;

    const bool inLibrary = friar().height >= LibraryHeight && friar().x < KeepEastWall;
    if (inLibrary && Clock::hour != Hour::Night) {
        self.destination = LibraryStair;
        self.state = Expelling;
    } else if (self.state == Expelling) {
        self.destination = Destination::ToFriar;
        if (Game::playerInSight()) pronounceExpulsion();
    } else if (Game::currentScreen == Screen::AbbotsCell && Camera::chosenIndex == Who::Friar) {
        surpriseIntruder(self);
    } else {
        return false;
    }
    return true;
}

// Mornings and afternoons.

/// Receives the friar in his cell on the first morning.
void welcome(Entity& self) {
    switch (self.state) {
    case AwaitingTheFriar:
        self.destination = FriarsCell;
        if (!Game::playerInSight()) return;
        playIncidentalMusic();
        Friar::sendFriarTo(FriarPlace::Cell);
        Dialogue::forceSay(Phrase::AbbotsWelcome);
        self.destination = Destination::ToFriar;
        self.state = Welcoming;
        character(Who::Cellarer).state &= ~Calling;
        return;
    case Welcoming:
        if (!sayNext(self, Phrase::AbbotTakesLeave, TakingLeave)) return;
        Friar::giveControlToPlayer();
        Story::setEventFlag(Flag::Welcomed);
        Game::music->playTrack(MusicManager::dayTrack1);
        return;
    case TakingLeave:
        if (walkTo(self, OwnCell)) self.state = Retired;
        return;
    }
}

void setOutForTheBody(Entity& self, int32_t place) {
    self.destination = place;
    Dialogue::say(Phrase::FollowMe);
    self.state = LeadingToTheBody;
    Friar::giveControlToPlayer();
}

void keepFriarInTow(Entity& self) {
    if (!Game::playerInSight() && !Dialogue::phraseShowing) Abbot::summonFriar(self);
}

/// Takes the friar to what the villager has found on the second morning.
void leadToTheJar(Entity& self) {
    if (self.state == AtPrime) return setOutForTheBody(self, Jar);
    if (self.state != LeadingToTheBody) return;
    if (!walkTo(self, Jar)) return keepFriarInTow(self);
    Friar::sendFriarTo(FriarPlace::Jar);
    Dialogue::say(Phrase::BodyInTheJar);
    self.state = AtTheBody;
    Clock::advanceRequested = true;
    Story::setEventFlag(Flag::FoundQuillard);
}

/// Takes the friar to what the herbalist has found on the fourth morning.
void leadToTheBaths(Entity& self) {
    switch (self.state) {
    case AtPrime:
        if (character(Who::Herbalist).state != Herbalist::GoingToTheBaths || Dialogue::phraseShowing) return;
        setOutForTheBody(self, Baths);
        playIncidentalMusic();
        return;
    case LeadingToTheBody:
        if (!walkTo(self, Baths)) return keepFriarInTow(self);
        Friar::sendFriarTo(FriarPlace::Bath);
        if (!friar().hasArrived()) return;
        Clues::showClueAnimation(Clues::DrownedAssistant);
        self.state = AtTheBody;
        return;
    case AtTheBody:
        if (Clues::clueFramesLeft() > 0) return;
        Dialogue::say(Phrase::NobodyDrownedHim);
        Clock::advanceRequested = true;
        Story::setEventFlag(Flag::FoundAssistant);
        return;
    }
}

void tell(Entity& self, Phrase message) {
    Abbot::ceremonyPhrase = message;
    Abbot::terceMessage(self);
}

/// Walks the friar round by the nave to the relics, and there tells him that he is to go.
void leadToTheRelics(Entity& self) {
    if (!Game::playerInSight()) Abbot::summonFriar(self);
    if (self.reached != RelicHall) {
        self.destination = self.reached == Nave ? RelicHall : Nave;
    } else if (!Dialogue::phraseShowing) {
        Friar::sendFriarTo(FriarPlace::RelicHall);
        Dialogue::say(Phrase::TheDismissal);
        playIncidentalMusic();
    }
}

/// Takes the friar off the case on the sixth morning.
void dismissTheFriar(Entity& self) {
    if (Friar::playerHasControl) {
        if (self.state != AtLeisure) return tell(self, Phrase::InquisitorLeavesToday);
        return leadToTheRelics(self);
    }
    const bool sceneIsHis =
        friar().mode == Friar::Walking && Friar::walkTarget == numberOf(FriarPlace::RelicHall);
    if (!sceneIsHis || Dialogue::phraseShowing) return;
    Story::setEventFlag(Flag::Dismissed);
    Friar::giveControlToPlayer();
    Dialogue::say(Phrase::AShinyStone);
    Game::music->playMusicForHour();
}

/// What he does between the services, day by day.
void attendToBusiness(Entity& self) {
    const bool atTerce = Clock::hour == Hour::Terce;
    switch (Clock::day) {
    case 1: return atTerce ? welcome(self) : Abbot::terceMessage(self);
    case 2:
        if (villagerLeadsTheWay()) leadToTheJar(self);
        return tell(self, Phrase::LibraryIsSecret);
    case 3: return tell(self, Phrase::MonksAreWorried);
    case 4: return tell(self, Phrase::StopInvestigating);
    case 5: return tell(self, Phrase::ADarkPast);
    case 6: return atTerce && !happened(Flag::Dismissed) ? dismissTheFriar(self) : Abbot::wander(self);
    case 7:
        if (atTerce) Game::gameOver = true;
        return tell(self, Phrase::YouMustLeave);
    }
}

/// The service, unless news of a death has broken it up.
void atPrime(Entity& self) {
    if (Clock::day == 4 && character(Who::Herbalist).state != Herbalist::Idle) return leadToTheBaths(self);
    if (character(Who::Villager).state != Villager::Working) return attendToBusiness(self);
    Abbot::leadPrime(self);
}

// Evenings and nights.

/// Goes after a friar who is not in his cell, and fines him for as long as he stays out.
void fetchTheFriar(Entity& self) {
    Abbot::waitCounter = std::min(Abbot::waitCounter + 1, BedtimeLimit);
    if (!Game::playerInSight()) {
        self.destination = Destination::ToFriar;
    } else if (Abbot::waitCounter == BedtimeLimit) {
        self.destination = FriarsDoor;
        Abbot::waitCounter = 0;
        Dialogue::say(Phrase::EnterYourCell);
        fineFriar();
    }
}

/// Sees the friar into his cell and bars the passage to the church.
void lockUp(Entity& self) {
    const bool friarIsIn = Game::showsScreen(Screen::FriarsCell);
    switch (self.state) {
    case AtVespers:
        self.state = GoingToTheCells;
        if (Game::showsScreen(Screen::Choir)) Dialogue::say(Phrase::GoToYourCells);
        return;
    case GoingToTheCells:
        if (Dialogue::phraseShowing) return;
        Abbot::waitCounter = 0;
        if (walkTo(self, FriarsDoor)) self.state = WaitingAtTheDoor;
        return;
    case WaitingAtTheDoor:
        if (friarIsIn) {
            self.state = GoingToLockUp;
        } else if (Game::playerInSight()) {
            self.state = FetchingTheFriar;
            Dialogue::say(Phrase::EnterYourCell);
        } else if (++Abbot::waitCounter >= BedtimeLimit) {
            self.state = FetchingTheFriar;
        }
        return;
    case FetchingTheFriar:
        if (!friarIsIn) return fetchTheFriar(self);
        self.state = GoingToLockUp;
        return;
    case GoingToLockUp:
        if (friarIsIn) {
            self.destination = CellPassage;
            Game::advanceStateOnArrival();
        } else {
            Game::clearCommands();
            self.state = FetchingTheFriar;
            self.destination = Destination::ToFriar;
        }
        return;
    case LockingUp:
        Game::doorAccess.remove({Pass::CellPassage, Pass::Antechamber});
        Clock::advanceRequested = true;
        return;
    }
}

/// Moves the square that a watcher sees forward, when he faces east or south.
void peerAhead() {
    constexpr int8_t Behind = 6;
    SightRect east = Game::sightRects.row(East);
    SightRect south = Game::sightRects.row(South);
    east.toWest = south.toNorth = Behind;
    Game::sightRects.setRow(East, east);
    Game::sightRects.setRow(South, south);
}

/// Hunts for the friar until he is safe in the keep or back in his cell.
void search(Entity& self) {
    constexpr Position InTheCell{160, 16, 0};
    if (friar().x < KeepEastWall || onSameScreen(friar().position(), InTheCell)) {
        self.state = Asleep;
        Abbot::waitCounter = LightSleep;
        return;
    }
    peerAhead();
    if (Game::playerInSight() && Friar::playerHasControl) self.state = Expelling;
    self.destination = Destination::ToFriar;
    self.reached = Destination::Nowhere;
}

/// Sleeps, but lightly.
void keepNightWatch(Entity& self) {
    self.destination = OwnCell;
    switch (self.state) {
    case LockingUp:
        if (!self.hasArrived()) return;
        Abbot::waitCounter = 0;
        self.state = Asleep;
        return;
    case Asleep: {
        if (friar().x < KeepEastWall) return;
        const bool missesHisKey = Clock::day == 5 && friar().carried.has(Item::AbbotsKey);
        if (++Abbot::waitCounter >= WakingCount || missesHisKey) self.state = Searching;
        return;
    }
    case Searching: return search(self);
    }
}

bool isSoughtBy(Who who) {
    return character(who).destination == Destination::ToAbbot;
}

}  // namespace

void J_pb_a::classInit() {
    places = makePlaces({
        {Church, {South, 136, 65, 4}},
        {Refectory, {East, 35, 72, 2}},
        {OwnCell, {East, 84, 60, 2}},
        {FriarsCell, {East, 164, 22, 2}},
        {ChapterPorch, {East, 164, 116, 0}},
        {FriarsDoor, {East, 165, 33, 2}},
        {CellPassage, {East, 156, 42, 2}},
        {Corridor, {East, 199, 39, 0}},
        {Cemetery, {North, 104, 97, 2}},
        {LibraryStair, {East, 93, 41, 17}},
        {Jar, {South, 170, 161, 0}},
        {Baths, {West, 77, 163, 4}},
        {RelicHall, {South, 120, 69, 4}},
        {Nave, {West, 129, 89, 2}},
    });
    planGatherings();
}

void J_pb_a::placeAtStart(Entity& self) {
    takeOpeningPlace(
        self, places,
        {.at = places.row(FriarsCell),
         .costume = Costume::Abbot,
         .passes = Doors::FriarsPasses.with({Pass::AbbotsCell, Pass::Altar, Pass::LibraryStair})});
    waitCounter = outOfSightCounter = 0;
    friarPlaceStatus = Away;
    ceremonyPhrase = Phrase::None;
    allGathered = cameraHold = false;
}

void J_pb_a::think(Entity& self) {
    // Counted before anything else, since an abbot who cannot get at the friar is forever on a detour.
    if (self.state == Expelling && ++self.mode >= ExpulsionLimit) pronounceExpulsion();
    if (detourStep()) return;
    if (Game::playerInSight()) outOfSightCounter = 0;
    if (enforceTheRules(self)) return;
    if (isCalling(self)) {
        self.reached = Destination::Nowhere;
        return;
    }

    switch (Clock::hour) {
    case Hour::Night: return keepNightWatch(self);
    case Hour::Prime: return atPrime(self);
    case Hour::Sext: return leadMeal(self);
    case Hour::Vespers: return leadVespers(self);
    case Hour::Compline: return lockUp(self);
    case Hour::Terce:
    case Hour::None: return attendToBusiness(self);
    }
}

bool J_pb_a::isInExpulsionState() {
    return character(Who::Abbot).state == Expelling;
}

void J_pb_a::summonFriar(Entity& self) {
    summon(self, ComeHere, outOfSightCounter);
}

void J_pb_a::wander(Entity& self) {
    if (!isSoughtBy(Who::Librarian) && !isSoughtBy(Who::Assistant) && !isSoughtBy(Who::Inquisitor)) {
        if (self.carried.has(Item::Manuscript)) self.destination = OwnCell;
        // Any of the four places from his cell to the friar's door.
        static_assert(FriarsCell == OwnCell + 1 && ChapterPorch == OwnCell + 2 && FriarsDoor == OwnCell + 3);
        if (self.hasArrived()) self.destination = OwnCell + (Game::randomValue & 3);
    } else if (self.hasArrived()) {
        Game::planThisTick = false;
    } else {
        self.destination = character(Who::Inquisitor).carried.has(Item::Manuscript) ? FriarsCell : OwnCell;
    }
}

void J_pb_a::terceMessage(Entity& self) {
    if (self.state == AtLeisure) return wander(self);
    if (Clock::hour != Hour::Terce) return;
    if (Clock::day == 2) {
        // The friar is at the autopsy; the message keeps until the meal.
        self.state = AtLeisure;
        return;
    }

    switch (self.state) {
    case AtPrime:
        Dialogue::say(Phrase::IHaveSomethingToTell);
        self.state = AboutToTell;
        return;
    case AboutToTell:
        if (Dialogue::phraseShowing) return;
        self.state = ReadyToTell;
        waitCounter = 0;
        return;
    case ReadyToTell:
        self.state = Telling;
        self.destination = Church;
        Dialogue::say(ceremonyPhrase);
        return;
    case Telling:
        if (!Dialogue::phraseShowing) {
            self.state = AtLeisure;
        } else if (!Game::playerInSight()) {
            self.state = ReadyToTell;
            summonFriar(self);
        }
        return;
    }
}
