#pragma once

#include <cstdint>
#include <tuple>

#include "rt/array.h"
#include "rt/streams.h"

/// The canonical hours. A day starts with its night.
enum class Hour : int32_t { Night = 0, Prime = 1, Terce = 2, Sext = 3, None = 4, Vespers = 5, Compline = 6 };

constexpr int32_t HoursPerDay = 7;
constexpr int32_t DayCount = 7;

/// What the novice has yet to say about his lamp.
enum class LampState : int32_t { Burning = 0, Low = 1, Out = 2 };

/// The day, the canonical hour and the oil in the novice's lamp. Times are in game steps.
struct J_ZD : JObj {
    /// The steps of the one hour that ends by itself: the third day's terce.
    static constexpr int32_t TimedHourLength = 3584;
    static constexpr int32_t OilWhenLow = 4096;
    static constexpr int32_t OilWhenOut = 8192;
    /// How long the friar survives in the dark.
    static constexpr int32_t DarkTime = 512;

    static inline int32_t day = 0;  ///< 1 to 7.
    static inline Hour hour = Hour::Night;
    static inline int32_t hourCountdown = 0;  ///< 0: the hour ends only on request.
    static inline Hour lastHourHandled = Hour::Night;
    static inline bool advanceRequested = false;
    static inline bool nightReminder = false;  ///< Set for the one step in which dawn is announced.
    static inline bool earlyDays = false;
    static inline int32_t hourTimes7 = 0;  ///< The next glyph of the hours line to scroll in.
    static inline JArr<int32_t> hourDurations;

    static inline bool lampLit = false;
    static inline int32_t lampOil = 0;  ///< Oil burnt, not oil left.
    static inline LampState lampState = LampState::Burning;
    static inline int32_t darkCountdown = 0;

    static void classInit();
    static void reset();
    static void tick();
    /// Moves on to the next hour, which answers any request for it.
    static void advanceHour();
    /// Starts the present hour's countdown and the scroll of its name from the beginning.
    static void restartHour();

    static bool is(int32_t onDay, Hour atHour) { return day == onDay && hour == atHour; }
    /// Whether only the phrase on show, if there is one, keeps the next hour waiting.
    static bool hourIsUp() { return advanceRequested || hourCountdown == 1; }
    static bool isAfterDark() { return hour == Hour::Night || hour == Hour::Compline; }
    /// Hours since the first night began: the index into tables with an entry for each hour of each day.
    static int32_t hourOfWeek() { return (day - 1) * HoursPerDay + static_cast<int32_t>(hour); }

    static auto savedFields() {
        return std::tie(lampOil, hourCountdown, darkCountdown, lastHourHandled, day, hour, earlyDays,
                        advanceRequested);
    }
    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Clock = J_ZD;
