/*
 * Walks the soldier round four stops, with exceptions for days five and six. He begins off stage
 * and `think` does nothing for him until `arrive` puts him at the gate, by which he also leaves.
 */
#include "game/cast/soldier.h"

#include "game/cast/inquisitor.h"
#include "game/cast/stage.h"

namespace {

enum PlaceNumber : int32_t { RoadToTheKeep = 0, Cemetery = 1, EastYard = 2, StableYard = 3, Gate = 4 };

/// Through the raid, the arrest and the trial he stays where he has been put.
bool standsGuard() {
    // Must come first: on this night he stands still only while the inquisitor is busy, and walks
    // his round otherwise.
    if (Clock::is(5, Hour::Night)) return Inquisitor::isBusy();
    return Clock::is(5, Hour::Terce) || Clock::is(5, Hour::None);
}

}  // namespace

void J_pb_p::classInit() {
    places = makePlaces({
        {RoadToTheKeep, {North, 56, 120, 0}},
        {Cemetery, {South, 104, 72, 0}},
        {EastYard, {West, 184, 136, 0}},
        {StableYard, {West, 152, 184, 0}},
        {Gate, {North, 133, 207, 0}},
    });
    route = Route{{RoadToTheKeep, 50}, {Cemetery, 50}, {EastYard, 50}, {StableYard, 50}};
}

void J_pb_p::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places, {.costume = Costume::Soldier});
}

void J_pb_p::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    if (standsGuard()) return standStill();
    if (Clock::is(6, Hour::Terce)) return leaveBy(self, Gate);
    routeStep(route);
}

void J_pb_p::arrive() {
    enter(Who::Soldier, places.row(Gate));
}
