#pragma once

#include <cstdint>

#include "game/story/flags.h"
#include "game/story/phrases.h"
#include "game/world/table.h"
#include "rt/array.h"
#include "rt/streams.h"

/// The story's memory, and what happens when the friar stands in certain places.
struct J_g : JObj {
    static inline JArr<bool> eventFlags;
    static inline int32_t flagCount = 0;
    static inline Numbering<Flag, FlagCount> flagNumbers;

    static void classInit();
    static void reset();

    static bool isEventFlagSet(Flag flag) { return eventFlags[flagNumbers[flag]]; }
    static void setEventFlag(Flag flag) { eventFlags[flagNumbers[flag]] = true; }
    static int32_t countEventFlags();
    /// Says the phrase unless the flag is set, and sets the flag if the phrase could start.
    static void sayOnce(Flag flag, Phrase phrase);

    static void checkEventTriggers();

    static void saveState(JDataOutputStream& out);
    static void loadState(JDataInputStream& in);
};
using Story = J_g;
