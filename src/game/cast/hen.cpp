/*
 * Walks the hen round four spots by day in fits and starts, and sends her to the coop at Vespers
 * and after dark. A step count in her state, tested against the single bit in her mode, decides
 * between walking and pausing.
 */
#include "game/cast/hen.h"

#include "game/cast/stage.h"

namespace {

enum PlaceNumber : int32_t { Coop = 0, NorthEast = 1, NorthWest = 2, SouthWest = 3, SouthEast = 4 };

/// Failed attempts after which she forgets where she was going.
constexpr int32_t Stuck = 4;
constexpr int32_t FirstRhythm = 1 << 4;

/// One bit out of the lowest seven.
int32_t randomRhythm() {
    // With randomValue 6 the shift is 6 % 4 + 3 = 5, which gives 32.
    return 1 << (Game::randomValue % 4 + 3);
}

void hurryOn(Entity& self) {
    self.routeWait = 0;
    Script::routeStep(Hen::route);
}

}  // namespace

void J_pb_h::classInit() {
    places = makePlaces({
        {Coop, {South, 171, 191, 0}},
        {NorthEast, {East, 126, 178, 0}},
        {NorthWest, {West, 116, 178, 0}},
        {SouthWest, {South, 118, 183, 0}},
        {SouthEast, {North, 122, 181, 0}},
    });
    route = Route{{NorthEast, 50}, {NorthWest, 50}, {SouthWest, 50}, {SouthEast, 50}};
}

void J_pb_h::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places, {.at = {East, 122, 181, 0}});
    self.frameTable = &Tables::henFrames;
    self.mode = FirstRhythm;
}

void J_pb_h::think(Entity& self) {
    if (isAbsent(self)) return;
    if (Clock::hour != Hour::Vespers && !Clock::isAfterDark()) return peckStep(self);
    self.destination = Coop;
}

void J_pb_h::peckStep(Entity& self) {
    if (self.blockedCount > Stuck) {
        // Counting the blocked spot as reached lets the route go on to the next one.
        self.reached = self.destination;
        hurryOn(self);
    }
    if (Game::playerNear()) return hurryOn(self);

    // Added as unsigned because nothing here resets the count, and signed overflow would be
    // undefined.
    self.state = static_cast<int32_t>(static_cast<uint32_t>(self.state) + 1);
    // At count 40 with mode 16 the bit is clear, so she stands and draws again; if 8 comes up, she
    // walks from 41 to 47 and halts at 48.
    if ((self.state & self.mode) != 0) return routeStep(route);
    standStill();
    self.mode = randomRhythm();
}
