/*
 * Drives the villager through the day: think picks a behaviour by the hour, and at Prime his state
 * decides between the daily round and the scene about the corpse. That scene starts on day 2, runs
 * from the nave to the abbot and on towards the jar, and its last state holds until nightStep
 * resets it. awayForNight links evening to morning: nightStep sets it once he reaches the gate,
 * and Prime brings him back.
 */
#include "game/cast/villager.h"

#include "game/cast/stage.h"

namespace {

using enum Villager::State;

enum PlaceNumber : int32_t {
    Pigpen = 0,
    Garden = 1,
    Well = 2,
    Stable = 3,
    Gate = 4,
    BeforeTheAbbot = 5,
    ByTheJar = 6,
    TableNorth = 7,
    TableMiddle = 8,
    TableSouth = 9,
};

constexpr Place InsideTheGate{North, 143, 206, 0};
constexpr Place InTheNave{North, 136, 95, 2};

void comeBack() {
    enter(Who::Villager, InsideTheGate);
    Villager::awayForNight = false;
}

/// Bursts in on the second morning's service, which therefore does not end the hour.
void burstIn(Entity& self) {
    Clock::advanceRequested = false;
    put(Who::Villager, InTheNave);
    Game::clearCommands();
    self.state = RunningIn;
}

void atPrime(Entity& self) {
    if (Villager::awayForNight) comeBack();
    // The return comes first, so on day 2 he may be set inside the gate and then moved to the nave
    // in one call; the switch below then already sees RunningIn.
    if (Clock::day == 2 && Clock::advanceRequested && Game::currentScreen == Screen::Choir) burstIn(self);

    switch (self.state) {
    case Working: return Script::routeStep(Villager::dayRoute);
    case RunningIn:
        if (walkTo(self, BeforeTheAbbot) && sayNext(self, Phrase::CorpseInThePigpen, TellingTheAbbot)) {
            playIncidentalMusic();
        }
        return;
    case TellingTheAbbot:
        if (!Dialogue::phraseShowing) self.state = LeadingTheWay;
        return;
    // No arrival is tested here, so he keeps making for the jar on each call.
    case LeadingTheWay: self.destination = ByTheJar; return;
    }
}

}  // namespace

void J_pb_c::classInit() {
    places = makePlaces({
        {Pigpen, {North, 166, 161, 0}},
        {Garden, {South, 100, 188, 0}},
        {Well, {North, 136, 171, 2}},
        {Stable, {West, 168, 184, 2}},
        {Gate, {South, 143, 207, 0}},
        {BeforeTheAbbot, {North, 136, 72, 2}},
        {ByTheJar, {North, 169, 168, 0}},
        {TableNorth, {North, 41, 69, 2}},
        {TableMiddle, {West, 39, 72, 2}},
        {TableSouth, {South, 41, 74, 2}},
    });
    dayRoute = Route{{Pigpen, 50}, {Garden, 50}, {Well, 50}, {Stable, 50}};
    mealRoute = Route{{TableNorth, 20}, {TableMiddle, 20}, {TableSouth, 20}};
}

void J_pb_c::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = {East, 151, 183, 0},
                      .costume = Costume::Villager,
                      .passes = {Pass::KeepGate, Pass::ChurchWest, Pass::ChurchEast}});
    awayForNight = false;
}

void J_pb_c::think(Entity& self) {
    if (!isFreeToAct(self)) return;

    switch (Clock::hour) {
    case Hour::Prime: return atPrime(self);
    case Hour::Sext: return routeStep(mealRoute);
    case Hour::Compline:
    case Hour::Night: return nightStep(self);
    default: return routeStep(dayRoute);
    }
}

void J_pb_c::resumeNight() {
    const Entity& self = character(Who::Villager);
    awayForNight = self.x == OffStage.x && self.y == OffStage.y;
}

void J_pb_c::nightStep(Entity& self) {
    self.state = Working;
    if (!awayForNight) {
        if (!walkTo(self, Gate)) return;
        // Later ticks skip the walk because of this; otherwise he would be sent to the gate again
        // after vanishing.
        awayForNight = true;
        vanish(self, self.orientation);
    }
    // Not reached while he is still walking, since planRoute must go on finding him a way to the
    // gate.
    Game::planThisTick = false;
}
