/*
 * Keeps the hours moving and the novice's lamp burning. Each tick lowers the countdown, burns oil,
 * then sets the dawn reminder. advanceHour picks the next hour and day, and restartHour reloads
 * the countdown from the table that classInit must have filled.
 */
#include "game/story/clock.h"

#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "game/world/fields.h"
#include "presentation/overlays/scoreboard.h"

namespace {

/// The steps of the night that are left when the novice sees the dawn coming.
constexpr int32_t BeforeDawn = 512;

// Holds at 1 while a phrase shows, so the hour changes on the first step after it closes.
void countDown() {
    if (Clock::hourCountdown == 0) return;
    if (Clock::hourCountdown != 1) {
        --Clock::hourCountdown;
    } else if (!Dialogue::phraseShowing) {
        Clock::advanceHour();
    }
}

void burnOil() {
    if (!novice().carried.has(Item::Lamp) || !Clock::lampLit || Game::screenLit) return;
    ++Clock::lampOil;
    if (Clock::lampState != LampState::Burning) return;
    // Equality gives Low one chance, so a lamp set back to Burning next turns to Out.
    if (Clock::lampOil == Clock::OilWhenLow) Clock::lampState = LampState::Low;
    // A game may be saved, without `lampState`, before the novice has had his turn.
    if (Clock::lampOil >= Clock::OilWhenOut) Clock::lampState = LampState::Out;
}

}  // namespace

void J_ZD::classInit() {
    // 2 * 7 + 2 = 16, the value of hourOfWeek() for the third day's terce.
    constexpr int32_t ThirdTerce = 2 * HoursPerDay + numberOf(Hour::Terce);
    hourDurations = JArr<int32_t>(DayCount * HoursPerDay);
    hourDurations[ThirdTerce] = TimedHourLength;
}

void J_ZD::reset() {
    day = 1;
    hour = Hour::Terce;
    lastHourHandled = Hour::Night;
    earlyDays = true;
    advanceRequested = nightReminder = lampLit = false;
    hourCountdown = lampOil = darkCountdown = 0;
    lampState = LampState::Burning;
}

void J_ZD::tick() {
    countDown();
    burnOil();
    nightReminder = hour == Hour::Night && hourCountdown == BeforeDawn;
}

void J_ZD::advanceHour() {
    advanceRequested = false;
    hour = static_cast<Hour>((numberOf(hour) + 1) % HoursPerDay);
    if (hour == Hour::Night) {
        // Compline wraps round to night and a new day; day 7 gives 7 % 7 + 1 = 1.
        day = day % DayCount + 1;
        Scoreboard::drawDayNumeral(day);
    }
    restartHour();
}

void J_ZD::restartHour() {
    Scoreboard::restartScroll();
    hourCountdown = hourDurations[hourOfWeek()];
}

void J_ZD::saveState(JDataOutputStream& out) {
    writeSection(out, savedFields());
}

void J_ZD::loadState(JDataInputStream& in) {
    readSection(in, savedFields());
}
