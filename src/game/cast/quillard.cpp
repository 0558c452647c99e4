#include "game/cast/quillard.h"

#include "game/cast/stage.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"

namespace {

using enum Quillard::PlaceNumber;

constexpr Position OnHisDesk{79, 67, 20};
/// Steps at his desk until the night is over.
constexpr int32_t ReadingTime = 30;

/// Sits down with what he has taken. His state counts the steps.
void readTheBook(Entity& self) {
    if (self.state == 0) {
        Quillard::dropObjects();
        MapGrid::setVariantScreen75();
        if (Camera::followedIndex == Who::Quillard) Game::changeScreen();
    }
    if (self.state == ReadingTime) Clock::advanceRequested = true;
    ++self.state;
}

/// He will not give the secret of the altar away.
bool isWatchedAtTheAltar() {
    return Game::currentScreen == Screen::AltarChapel && Game::playerInSight() &&
           !Doors::door(Door::Altar).open;
}

/// Gets up again, climbs the hidden stair to the library and takes the book to his desk.
void fetchTheBook(Entity& self) {
    switch (self.reached) {
    case Cell: self.destination = LibraryLanding; break;
    case LibraryLanding:
        self.destination = Desk;
        self.state = 0;
        break;
    case Desk: readTheBook(self); break;
    }
    if (isWatchedAtTheAltar()) standStill();
}

}  // namespace

void J_pb_r::classInit() {
    places = makePlaces({
        {Church, {East, 131, 75, 2}},
        {Refectory, {North, 35, 83, 10}},
        {Cell, {East, 195, 18, 0}},
        {Desk, {North, 79, 69, 15}},
        {LibraryLanding, {North, 98, 39, 24}},
    });
}

void J_pb_r::placeAtStart(Entity& self) {
    takeOpeningPlace(
        self, places,
        {.at = {East, 46, 106, 15},
         .costume = Costume::Quillard,
         .passes = MonksPasses.without(Pass::AbbotsCell).with({Pass::LibraryStair, Pass::Library})});
}

void J_pb_r::think(Entity& self) {
    if (!isFreeToAct(self)) return;

    switch (Clock::hour) {
    case Hour::Night: return fetchTheBook(self);
    case Hour::Terce:
    case Hour::None: self.destination = Desk; return;
    default: return keepTheRule(self, Cell);
    }
}

void J_pb_r::die() {
    character(Who::Quillard).present = false;
    vanish(character(Who::Quillard));
    Game::changeScreen();
}

void J_pb_r::dropObjects() {
    Objects::placeObject(Item::Book, OnHisDesk);
    Objects::placeObject(Item::Manuscript, OnHisDesk);
}
