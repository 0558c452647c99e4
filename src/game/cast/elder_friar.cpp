/*
 * Steers a guest who is an old friend of the friar. First think tries the reunion of day 1, then
 * his flight, and only then the habits of the hour: a talk or the side chapel at Terce and None,
 * keepTheRule otherwise. His state serves the reunion alone.
 */
#include "game/cast/elder_friar.h"

#include "game/cast/stage.h"

namespace {

enum PlaceNumber : int32_t { Cell = 2, SideChapel = 3, ByTheJar = 4, Gate = 5 };
enum ReunionState : int32_t { Praying = 0, Greeting = 1, Reunited = 2 };

/// Knows his old friend again, if he comes into the side chapel on the first morning.
void greetTheFriar(Entity& self) {
    // Control returns to the player when the phrase is over. Reunited then keeps the meeting from
    // starting twice, since accost is tried only from Praying.
    if (self.state == Greeting) {
        if (Dialogue::phraseShowing) return;
        self.state = Reunited;
        Friar::giveControlToPlayer();
        return;
    }
    self.destination = SideChapel;
    if (self.state == Praying && Game::currentScreen == Screen::SideChapel) {
        accost(self, Phrase::Reunion, Greeting);
    }
}

/// He slips away after dark on the day of the trial.
bool isTimeToFlee() {
    // Compline of day 5 gives true and Terce of day 5 false; from day 6 on, any hour after dark
    // will do.
    return Clock::is(5, Hour::Compline) || (Clock::day > 5 && Clock::isAfterDark());
}

}  // namespace

void J_pb_q::classInit() {
    places = makePlaces({
        {Church, {East, 131, 77, 2}},
        {Refectory, {South, 43, 65, 2}},
        {Cell, {East, 199, 19, 0}},
        {SideChapel, {North, 151, 71, 0}},
        {ByTheJar, {East, 163, 165, 0}},
        {Gate, {South, 132, 207, 0}},
    });
}

void J_pb_q::placeAtStart(Entity& self) {
    constexpr Passes GuestsPasses =
        MonksPasses.with(Pass::DormitoryEast).without({Pass::AbbotsCell, Pass::DormitoryWest, Pass::Altar});
    takeOpeningPlace(self, places,
                     {.at = {East, 136, 115, 2}, .costume = Costume::ElderFriar, .passes = GuestsPasses});
}

void J_pb_q::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    if (Clock::is(1, Hour::Terce)) return greetTheFriar(self);
    // Comes ahead of the switch, which would otherwise give him the ordinary rule at Compline.
    if (isTimeToFlee()) return leaveBy(self, Gate);

    switch (Clock::hour) {
    case Hour::Terce:
    case Hour::None:
        if (!talks()) self.destination = SideChapel;
        return;
    default: return keepTheRule(self, Cell, ByTheJar);
    }
}

bool J_pb_q::talks() {
    // The first talk to return true stops the chain; if none does, think sends him to the chapel.
    return tryStartTalk(Phrase::TrumpetsOfProphecy, Flag::HeardOfTrumpets, OnlyWhenArrived, 3) ||
           tryStartTalk(Phrase::FourthTrumpet, Flag::HeardOfDarkness, OnlyWhenArrived, 4) ||
           tryStartTalk(Phrase::LeavingTonight, Flag::HeardFarewell, OnlyWhenArrived, 5);
}
