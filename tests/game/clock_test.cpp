/*
 * Checks how the hours pass and what each brings to the lamp, the doors, the screens, the things
 * and the characters. The tests of time itself call `Clock::tick` or let whole steps run, while
 * the others use `begin` to set an hour and run its events directly. Flags, places and screens
 * outlast the hour that set them, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/cast/novice.h"
#include "game/on_empty_stage.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

class Hours : public OnEmptyStage {
protected:
    static void begin(int32_t day, Hour hour) {
        Clock::day = day;
        Clock::hour = hour;
        // The events run only for an hour not yet handled, so the last one is set to some other
        // hour. This lets a test begin the same hour twice in a row and have its events run both
        // times.
        Clock::lastHourHandled = hour == Hour::Night ? Hour::Compline : Hour::Night;
        HourEvents::runHourEvents();
    }

    static int32_t screenIndexAt(int32_t column, int32_t row) { return MapGrid::screenAt(column, row, 0); }
    static Position placeOf(Item item) { return Objects::object(item).position(); }

    static void carryBurningLamp() {
        novice().carried = Item::Lamp;
        Objects::object(Item::Lamp).held = true;
        Clock::lampLit = true;
        // The lamp uses itself up only while the screen is dark, so ticks on a lit screen would
        // not count.
        Game::screenLit = false;
    }
};

TEST_F(Hours, OnlyTheThirdTerceEndsByItselfAndTheWeekWrapsRound) {
    setHour(1, Hour::Night);
    for (int32_t hour = 1; hour <= DayCount * HoursPerDay; ++hour) {
        Clock::advanceHour();
        // The count starts from 0 at night on day 1. The third terce is therefore hour 2 * 7 + 2 =
        // 16, and hour 49 is 0 again.
        EXPECT_EQ(Clock::hourOfWeek(), hour % 49);
        EXPECT_EQ(Clock::hourCountdown, Clock::is(3, Hour::Terce) ? Clock::TimedHourLength : 0);
    }
}

TEST_F(Hours, ACountdownWaitsForThePhraseOnShow) {
    Clock::hourCountdown = 3;
    Dialogue::say(Phrase::LetUsPray);
    repeat(10, Clock::tick);
    EXPECT_EQ(Clock::hour, Hour::Terce);
    closePanel();
    // One tick is enough although the countdown began at 3: it ran out during the ten ticks above,
    // and only the change of hour was held back by the phrase.
    Clock::tick();
    EXPECT_EQ(Clock::hour, Hour::Sext);
}

TEST_F(Hours, ACountdownAndARequestTogetherEndOnlyOneHour) {
    setHour(6, Hour::None);
    Clock::hourCountdown = 1;
    Clock::advanceRequested = true;
    steps(5);
    // Vespers comes right after none. Had the countdown and the request each ended an hour, it
    // would be compline by now.
    EXPECT_EQ(Clock::hour, Hour::Vespers);
}

TEST_F(Hours, DawnIsAnnouncedForOneStep) {
    setHour(2, Hour::Night);
    // Falling by one a tick, the countdown stands at 513, 512 and 511 after the three ticks, and
    // the reminder belongs to 512 alone.
    Clock::hourCountdown = 514;
    for (const bool announced : {false, true, false}) {
        Clock::tick();
        EXPECT_EQ(Clock::nightReminder, announced);
    }
}

TEST_F(Hours, TheLampBurnsOnlyInTheDarkAndWarnsTwice) {
    carryBurningLamp();
    repeat(4095, Clock::tick);
    EXPECT_EQ(Clock::lampState, LampState::Burning);
    Clock::tick();
    EXPECT_EQ(Clock::lampState, LampState::Low);

    // The state is put back by hand so that the second change can be seen. The clock's own count
    // goes on: 4096 dark ticks so far and 4095 more make 8191, and the next one puts the lamp out.
    // If the ten lit ticks counted, it would go out too early.
    Clock::lampState = LampState::Burning;
    Game::screenLit = true;
    repeat(10, Clock::tick);
    Game::screenLit = false;
    repeat(4095, Clock::tick);
    EXPECT_EQ(Clock::lampState, LampState::Burning);
    Clock::tick();
    EXPECT_EQ(Clock::lampState, LampState::Out);
}

TEST_F(Hours, ThePromisedLampIsInTheKitchenEveryMorningUnlessTheNoviceHasAFullOne) {
    begin(3, Hour::Prime);
    EXPECT_NE(placeOf(Item::Lamp), Objects::LampInKitchen) << "it was never promised";

    Story::setEventFlag(Flag::PromisedLamp);
    begin(3, Hour::Prime);
    EXPECT_EQ(placeOf(Item::Lamp), Objects::LampInKitchen) << "though the cellarer never brought it";

    carryBurningLamp();
    begin(4, Hour::Prime);
    EXPECT_TRUE(novice().carried.has(Item::Lamp));

    // The value grows with use, so 1 already means a lamp that is no longer full. It is taken from
    // the novice, put in the kitchen and set back to 0.
    Clock::lampOil = 1;
    begin(5, Hour::Prime);
    EXPECT_FALSE(novice().carried.has(Item::Lamp) || Objects::object(Item::Lamp).held || Clock::lampLit);
    EXPECT_EQ(placeOf(Item::Lamp), Objects::LampInKitchen);
    EXPECT_EQ(Clock::lampOil, 0);
}

TEST_F(Hours, EventsRunOnceAndFourHoursBeginWithTheSpiral) {
    for (const Hour hour :
         {Hour::Night, Hour::Prime, Hour::Terce, Hour::Sext, Hour::None, Hour::Vespers, Hour::Compline}) {
        begin(7, hour);
        const bool expected =
            hour == Hour::Prime || hour == Hour::Terce || hour == Hour::None || hour == Hour::Compline;
        // Reading the flag also clears it, so that the second run of the events would show if it
        // started the spiral again.
        EXPECT_EQ(std::exchange(SpiralWipe::running, false), expected) << numberOf(hour);
        HourEvents::runHourEvents();
        EXPECT_FALSE(SpiralWipe::running);
    }
}

TEST_F(Hours, ComplineShutsTheHouseAndPrimeOpensIt) {
    begin(6, Hour::Compline);
    EXPECT_EQ(Game::doorAccess.bits, 0x5ffdf);
    // While the house is shut, these two places show the variant 150 screens further on; prime
    // brings back the plain index.
    EXPECT_EQ(screenIndexAt(10, 1), 150 + Screen::FriarsCell);
    EXPECT_EQ(screenIndexAt(3, 6), 150 + Screen::KeepPorch);
    begin(7, Hour::Prime);
    EXPECT_EQ(Game::doorAccess.bits, 0x7ffef);
    EXPECT_EQ(screenIndexAt(10, 1), Screen::FriarsCell);
    EXPECT_EQ(screenIndexAt(3, 6), Screen::KeepPorch);
}

TEST_F(Hours, TheWeekLeavesItsMarksOnTheMonastery) {
    struct Look {
        int32_t day;
        Hour hour;
        int32_t pigpen, workshop, graves, baths;
    };
    // Screen indexes: 150 for each variant.
    constexpr Look Week[] = {
        {2, Hour::Prime, 239, 118, 130, 122}, {2, Hour::Terce, 389, 268, 130, 122},
        {2, Hour::None, 389, 418, 280, 122},  {4, Hour::Prime, 389, 418, 280, 272},
        {4, Hour::Terce, 389, 121, 280, 422}, {4, Hour::None, 389, 118, 430, 422},
        {5, Hour::None, 389, 421, 430, 422},
    };
    Story::setEventFlag(Flag::FoundQuillard);
    Story::setEventFlag(Flag::FoundAssistant);
    // The rows must stay in the order of the week, since each hour changes only some of the
    // screens and the rest carry over. The pigpen goes from 239 to 239 + 150 = 389 at terce on day
    // 2 and keeps that to the last row.
    for (const Look& look : Week) {
        begin(look.day, look.hour);
        EXPECT_EQ(std::tuple(screenIndexAt(10, 10), screenIndexAt(5, 11), screenIndexAt(5, 5),
                             screenIndexAt(4, 10)),
                  std::tuple(look.pigpen, look.workshop, look.graves, look.baths))
            << "day " << look.day << ", hour " << numberOf(look.hour);
    }
}

TEST_F(Hours, ABodyIsExaminedOnlyIfItWasFound) {
    Novice::withheld = false;
    begin(2, Hour::Terce);
    EXPECT_TRUE(Friar::playerHasControl);

    Story::setEventFlag(Flag::FoundQuillard);
    begin(2, Hour::Terce);
    // With the body found, terce itself moves the friar and takes control from the player; sext
    // gives it back.
    EXPECT_EQ(friar().position(), (Position{87, 185, 0}));
    EXPECT_TRUE(Novice::withheld && !Friar::playerHasControl);
    begin(2, Hour::Sext);
    EXPECT_TRUE(!Novice::withheld && Friar::playerHasControl);
}

TEST_F(Hours, TheWorkshopStandsOpenForTheArrestUnlessTheFriarIsBeingExpelled) {
    // A reference, so the checks below see the door as each `begin` leaves it.
    const Entity& door = Doors::door(Door::Workshop);
    character(Who::Abbot).state = Abbot::Expelling;
    begin(5, Hour::Terce);
    EXPECT_FALSE(door.open);

    character(Who::Abbot).state = 0;
    begin(5, Hour::Terce);
    EXPECT_TRUE(door.open && door.locked);
    begin(5, Hour::None);
    EXPECT_FALSE(door.open || door.locked);
    EXPECT_EQ(placeOf(Item::Gloves), (Position{84, 185, 4}));
}

TEST_F(Hours, TheFriarSpeaksOfHisPlansOnlyInHisCellButMakesThemAnywhere) {
    // The friar is not in his cell yet: the plan is made, but no phrase is shown.
    begin(3, Hour::Night);
    EXPECT_EQ(phraseOnShow(), Phrase::None);
    EXPECT_TRUE(friar().wanted.has(Item::Manuscript));

    visit({West, 169, 23, 2});
    begin(6, Hour::Compline);
    begin(7, Hour::Night);
    EXPECT_EQ(phraseOnShow(), Phrase::ManuscriptDeciphered);
    EXPECT_TRUE(friar().wanted.has(Item::Book) && character(Who::BlindMonk).present);
}

TEST_F(Hours, TheCompassComesOnlyIfItWasOrdered) {
    begin(5, Hour::Compline);
    // Compline is run once without the order and once with it, so the flag alone accounts for the
    // compass.
    EXPECT_EQ(placeOf(Item::Compass), Objects::OutOfPlay);
    Story::setEventFlag(Flag::OrderedCompass);
    begin(5, Hour::Compline);
    EXPECT_EQ(placeOf(Item::Compass), (Position{161, 25, 6}));
}

}  // namespace
