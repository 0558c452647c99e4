#include "game/cast/librarian.h"

#include <algorithm>
#include <array>

#include "game/cast/abbot.h"
#include "game/cast/herbalist.h"
#include "game/cast/stage.h"
#include "game/frame/keyboard.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"

namespace {

using enum Librarian::State;

enum PlaceNumber : int32_t {
    Desk = 2,
    BeforeTheStair = 3,
    KeepGate = 4,
    Scullery = 5,
    DeskFacingEast = 6,
    Cell = 7,
    Workshop = 8,
    ByTheJar = 9,
};

constexpr Position KeyOnTheDesk{93, 39, 19};
constexpr Position GlovesOnTheFloor{83, 186, 0};

/// Set in his `mode` once he has told the friar that the library is forbidden.
constexpr int32_t HasWarned = 0x80;
/// East of this x the friar is making for the library stair.
constexpr int32_t WarningLine = 84;

/// From this height up the friar is in the scriptorium, or on the last steps to it.
constexpr int32_t UpstairsHeight = 12;
/// Steps that the friar is given to go downstairs at vespers.
constexpr int32_t ClosingPatience = 800;
/// The rows through which the gate of the keep swings.
constexpr int32_t GatewayNorth = 96;
constexpr int32_t GatewaySouth = 98;

constexpr std::array UsersOfTheKeep{Who::Friar,    Who::Novice,   Who::Assistant, Who::Inquisitor,
                                    Who::Cellarer, Who::Quillard, Who::Brunolt,   Who::Glazier};

/// Follows the herbalist into his workshop on the fifth morning, for the sake of the book.
void killTheHerbalist(Entity& self) {
    if (!walkTo(self, Workshop) || character(Who::Herbalist).reached != Herbalist::Workshop) return;
    Script::removeCharacter(Who::Herbalist);
    MapGrid::setVariantCell181(WorkshopState::HerbalistDead);
    Objects::placeObject(Item::Gloves, GlovesOnTheFloor);
    Objects::placeObject(Item::Book, Objects::OutOfPlay);
    self.state = GoingToHisDesk;
}

void goToWork(Entity& self) {
    if (Clock::day == 5 && self.state == ComingFromPrime) return killTheHerbalist(self);
    self.state = GoingToHisDesk;
    self.destination = Desk;
}

/// Sees that the friar goes downstairs, and loses patience if he does not.
void clearTheScriptorium(Entity& self) {
    if (friar().height < UpstairsHeight) {
        self.state = ShuttingTheGate;
        return;
    }
    self.destination = Destination::ToFriar;
    if (self.state == LookingRound) {
        if (!Game::playerInSight()) return;
        Dialogue::forceSay(Phrase::LeaveTheKeep);
        self.state = SendingFriarOut;
        Librarian::warnCounter = 0;
    } else if (++Librarian::warnCounter >= ClosingPatience) {
        Dialogue::forceSay(Phrase::IWillTellTheAbbot);
        self.state = ReportingTheFriar;
    }
}

/// Holds the gate until everyone is out.
void shutTheGate(Entity& self) {
    if (!walkTo(self, KeepGate)) return;
    const bool friarInGateway = friar().y >= GatewayNorth && friar().y <= GatewaySouth;
    if (friarInGateway || std::ranges::any_of(UsersOfTheKeep, Librarian::isCharacterInZone)) {
        Game::planThisTick = false;
        return;
    }
    self.state = LeavingByTheOssuary;
    Doors::unlockDoor5();
}

/// The book's poison overtakes him in the choir.
void collapse(Entity& self) {
    // For the abbot he no longer counts as being in his stall.
    self.reached = Script::Refectory;
    self.state = Dying;
    fadeMusicOut();
    Dialogue::forceSay(Phrase::LibrariansLastWords);
    Friar::sendFriarTo(FriarPlace::Church);
}

void die() {
    Script::removeCharacter(Who::Librarian);
    MapGrid::setVariantScreen34(ChoirState::WithBody);
    Game::changeScreen();
    Camera::reset();
}

/// Fetches his key, empties the keep, shuts it from within and comes to vespers underground.
void closeTheKeep(Entity& self) {
    switch (self.state) {
    case ComingFromPrime:
    case GoingToHisDesk: self.state = OnGuard; return;
    case OnGuard:
        self.wanted.add(Item::LibraryKey);
        if (walkTo(self, Desk)) self.state = LookingRound;
        return;
    case LookingRound:
    case SendingFriarOut: return clearTheScriptorium(self);
    case ShuttingTheGate: return shutTheGate(self);
    case LeavingByTheOssuary:
        Game::doorAccess = Doors::AccessAtClosing;
        if (walkTo(self, Scullery)) self.state = GoingToChurch;
        if (Friar::isFriarInZone()) self.state = ReportingTheFriar;
        return;
    case GoingToChurch:
        if (walkTo(self, Script::Church)) self.state = InChurch;
        return;
    case InChurch:
        if (Clock::day == 5 && Game::showsScreen(Screen::Choir)) collapse(self);
        return;
    case Dying:
        if (!Dialogue::phraseShowing && friar().hasArrived()) die();
        return;
    case ReportingTheFriar:
        if (!walkTo(self, Destination::ToAbbot)) return;
        character(Who::Abbot).state = Abbot::Expelling;
        self.state = GoingToChurch;
        return;
    }
}

void warnOnce(Entity& self) {
    if ((self.mode & HasWarned) != 0 || friar().x < WarningLine || friar().x >= KeepEastWall) return;
    Dialogue::forceSay(Phrase::LibraryIsForbidden);
    self.mode |= HasWarned;
}

}  // namespace

void J_pb_k::classInit() {
    places = makePlaces({
        {Church, {East, 131, 69, 2}},
        {Refectory, {South, 47, 55, 2}},
        {Desk, {South, 91, 39, 19}},
        {BeforeTheStair, {West, 92, 41, 17}},
        {KeepGate, {East, 56, 95, 2}},
        {Scullery, {East, 88, 42, 0}},
        {DeskFacingEast, {East, 91, 39, 19}},
        {Cell, {East, 191, 19, 0}},
        {Workshop, {North, 87, 186, 0}},
        {ByTheJar, {East, 156, 164, 0}},
    });
}

void J_pb_k::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = {East, 38, 38, 15},
                      .costume = Costume::Librarian,
                      .passes = MonksPasses,
                      .wanted = Item::LibraryKey});
    self.carried = Item::LibraryKey;
    warnCounter = spriteRefresh = 0;
}

void J_pb_k::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    if (Abbot::isInExpulsionState()) {
        Game::planThisTick = false;
        return;
    }

    switch (Clock::hour) {
    case Hour::Prime: self.state = ComingFromPrime; return keepTheRule(self, Cell, ByTheJar);
    case Hour::Terce:
    case Hour::Sext:
    case Hour::None:
        leaveObjectOnDesk(self);
        if (!guardLibrary(self) && Clock::hour == Hour::Terce) goToWork(self);
        return;
    case Hour::Vespers: return closeTheKeep(self);
    case Hour::Compline:
    case Hour::Night: self.state = InBed; return keepTheRule(self, Cell);
    }
}

void J_pb_k::leaveObjectOnDesk(Entity& self) {
    if (Clock::day < 3 || self.reached != Desk) return;
    self.state = OnGuard;
    self.wanted.remove(Item::LibraryKey);
    if (!self.carried.has(Item::LibraryKey)) return;
    self.carried.remove(Item::LibraryKey);
    Objects::placeObject(Item::LibraryKey, KeyOnTheDesk);
}

bool J_pb_k::guardLibrary(Entity& self) {
    if (self.state == GoingToHisDesk && self.hasArrived()) self.state = OnGuard;
    if (self.state != OnGuard) return false;

    if (!Game::playerInSight()) {
        self.destination = Desk;
    } else if (self.destination == BeforeTheStair) {
        warnOnce(self);
    } else if (Keyboard::walkKeyHeld() || Keyboard::wHeld) {
        Game::clearCommands();
        self.destination = BeforeTheStair;
    } else {
        standStill();
    }
    return true;
}

bool J_pb_k::isCharacterInZone(Who who) {
    return character(who).present && isInKeep(character(who).position());
}
