#pragma once

#include <cstdint>
#include <tuple>

#include "game/story/flags.h"
#include "game/story/phrases.h"
#include "game/story/zones.h"
#include "game/world/table.h"
#include "rt/array.h"
#include "rt/streams.h"

/// The story's memory, and what happens when the friar stands in certain places.
struct J_g : JObj {
    /// A scene for which a zone has taken the friar from the player.
    enum Sequence : int32_t { NoSequence = 0, DrawingWater = 1, HearingMelody = 2, TalkingOfLove = 3 };

    static inline JArr<bool> eventFlags;
    static inline int32_t flagCount = 0;
    static inline Numbering<Flag, FlagCount> flagNumbers;

    static inline Table<TriggerZone> triggerTable;
    static inline JArr<int32_t> zoneOrder;
    static inline bool inZone = false;
    static inline bool zoneFired = false;    ///< During this visit.
    static inline int32_t dwellCounter = 0;  ///< Shared by all zones.
    static inline Sequence pendingSequence = NoSequence;

    static void classInit();
    static void reset();

    static bool isEventFlagSet(Flag flag) { return eventFlags[flagNumbers[flag]]; }
    static void setEventFlag(Flag flag) { eventFlags[flagNumbers[flag]] = true; }
    static int32_t countEventFlags();
    /// Says the phrase unless the flag is set, and sets the flag if the phrase could start.
    static void sayOnce(Flag flag, Phrase phrase);

    static void checkEventTriggers();
    /// A slot does not hold `pendingSequence`. This takes it up again from where the friar stands waiting.
    static void resumeSequence();

    static auto savedZoneFields() { return std::tie(inZone, zoneFired, dwellCounter); }
    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Story = J_g;
