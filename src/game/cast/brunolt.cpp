#include "game/cast/brunolt.h"

#include "game/cast/cellarer.h"
#include "game/cast/girl.h"
#include "game/cast/stage.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"

namespace {

using enum Brunolt::PlaceNumber;

enum ErrandState : int32_t { NotYetAsked = 0, Fetching = 1, Bringing = 2, HandingOver = 3 };

/// Failed attempts after which he no longer keeps the friar waiting.
constexpr int32_t Stuck = 10;

bool babble() {
    return happened(Flag::Welcomed) &&
           Script::tryStartTalk(Phrase::BrunoltsBabble, Flag::MetBrunolt, Script::Anywhere, 1);
}

/// The bottle is not in the shed any more if the friar has it, or has filled it.
bool friarHelpedHimself() {
    return friar().carried.hasAnyOf({Item::Bottle, Item::Water}) || happened(Flag::HeatedWater);
}

/// Goes to the shed while the friar waits.
void goForTheBottle(Entity& self) {
    if (self.blockedCount > Stuck) {
        Friar::giveControlToPlayer();
    } else {
        Friar::takeControlFromPlayer();
        Friar::setFollowedCharacter(&self);
    }
    self.destination = Destination::ToBottle;
    if (!self.carried.has(Item::Bottle)) return;
    // The last place that he counts as having reached is still the friar, whom he left to come here.
    self.reached = Destination::Nowhere;
    self.destination = Destination::ToFriar;
    self.state = Bringing;
}

/// Gets the friar something in which to carry water for the herbalist.
void runTheErrand(Entity& self) {
    switch (self.state) {
    case NotYetAsked:
        if (friarHelpedHimself()) return Story::setEventFlag(Flag::GotBottle);
        if (!accost(self, Phrase::AskingForBottle, Fetching)) Script::routeStep(Brunolt::bottleRoute);
        return;
    case Fetching:
        if (friarHelpedHimself()) {
            closeScene(self, Flag::GotBottle);
        } else if (!Dialogue::phraseShowing) {
            goForTheBottle(self);
        }
        return;
    case Bringing:
        // The friar may have been stopped where nobody can get to him.
        if (self.blockedCount > Stuck) Friar::giveControlToPlayer();
        if (!self.hasArrived()) return;
        Objects::takeObjects(Who::Brunolt, Item::Bottle);
        Objects::giveObjects(Item::Bottle);
        Dialogue::say(Phrase::BottleIsYours);
        self.state = HandingOver;
        return;
    case HandingOver: closeScene(self, Flag::GotBottle); return;
    }
}

bool expectsTheGirl() {
    return Clock::is(5, Hour::Night) || (Clock::is(4, Hour::Night) && MapGrid::postern == PosternState::Shut);
}

/// Gets up again to open the postern. The second time he goes on to the barn with her.
void letTheGirlIn(Entity& self) {
    if (self.reached == Bed) self.destination = Postern;
    if (self.reached != Postern) return;
    MapGrid::setVariantScreens137(PosternState::Open);
    Girl::appear();
    if (Clock::day != 5) return;
    self.reached = Destination::Nowhere;
    self.destination = Barn;
}

}  // namespace

void J_pb_n::classInit() {
    places = makePlaces({
        {Church, {West, 141, 75, 2}},
        {Refectory, {North, 43, 79, 2}},
        {Bed, {West, 93, 133, 2}},
        {ByTheJar, {East, 153, 168, 0}},
        {Shed, {South, 88, 155, 0}},
        {Pantry, {West, 67, 81, 4}},
        {Postern, {East, 191, 167, 0}},
        {Barn, {East, 182, 184, 0}},
    });
    route = Route{{Shed, 50}, {Pantry, 100}, {Postern, 50}};
    bottleRoute = Route{{Pantry, 100}, {Postern, 50}};
}

void J_pb_n::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = {East, 128, 184, 0},
                      .costume = Costume::Brunolt,
                      .passes = Cellarer::HisPasses,
                      .wanted = Item::Bottle});
    self.destination = Bed;
}

void J_pb_n::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    if (expectsTheGirl()) return letTheGirlIn(self);

    switch (Clock::hour) {
    case Hour::None:
        if (happened(Flag::AskedForRemedy) && !happened(Flag::GotBottle)) return runTheErrand(self);
        [[fallthrough]];
    case Hour::Terce:
        if (!babble()) routeStep(route);
        return;
    default: return keepTheRule(self, Bed, ByTheJar);
    }
}

void J_pb_n::leaveMonastery() {
    removeCharacter(Who::Brunolt);
}
