/*
 * Moves the story on from where the friar is and what he carries. checkEventTriggers requests the
 * next hour when an errand is done, then runs the zone the friar stands in, then finishSequence.
 * Flags record what has happened.
 */
#include "game/story/story.h"

#include <algorithm>
#include <numeric>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/world/fields.h"

namespace {

/// Three hours end as soon as the friar has seen to their business.
bool errandIsDone() {
    if (Clock::is(3, Hour::None)) {
        return Story::isEventFlagSet(Flag::AskedForLenses) && novice().carried.has(Item::LibraryKey);
    }
    if (Clock::is(6, Hour::Terce)) {
        return Story::isEventFlagSet(Flag::Dismissed) &&
               friar().carried.has({Item::CellarersKey, Item::WorkshopKey});
    }
    return Clock::is(6, Hour::None) && friar().carried.has({Item::Lenses, Item::Gloves});
}

/// One event for each visit: the next needs a step spent outside all zones.
void visitZones() {
    Story::inZone = false;
    for (int32_t index = 0; index < Story::zoneOrder.length; ++index) {
        const TriggerZone zone = Story::triggerTable.row(Story::zoneOrder[index]);
        if (!zone.holdsFriar()) continue;
        Story::inZone = true;
        // The latch covers all zones, so walking straight from one into another fires nothing new.
        if (Story::zoneFired) return;
        if (Story::dwellCounter < zone.dwell) {
            ++Story::dwellCounter;
        } else if (!Dialogue::phraseShowing) {
            Story::zoneFired = true;
            return runZoneEvent(Story::zoneOrder[index]);
        }
    }
    if (Story::inZone) return;
    Story::zoneFired = false;
    Story::dwellCounter = 0;
}

}  // namespace

void J_g::classInit() {
    // Must be set before reset, which sizes eventFlags by it.
    flagCount = FlagCount;
    flagNumbers = {};
    triggerTable = listZones();
    zoneOrder = JArr<int32_t>(triggerTable.rowCount());
    std::iota(zoneOrder.begin(), zoneOrder.end(), 0);
    zoneFired = false;
    reset();
}

void J_g::reset() {
    eventFlags = JArr<bool>(flagCount);
    inZone = false;
    dwellCounter = 0;
    pendingSequence = NoSequence;
}

int32_t J_g::countEventFlags() {
    return static_cast<int32_t>(std::ranges::count(eventFlags, true));
}

void J_g::sayOnce(Flag flag, Phrase phrase) {
    // The flag is set only if the phrase was accepted, so a refused one can be tried again.
    if (!isEventFlagSet(flag) && Dialogue::say(phrase)) setEventFlag(flag);
}

void J_g::checkEventTriggers() {
    // Repeated on each call until advanceHour clears the request and the hour no longer matches.
    if (errandIsDone()) Clock::advanceRequested = true;
    visitZones();
    finishSequence();
}

void J_g::saveState(JDataOutputStream& out) {
    printingExceptions([&] {
        // No count is written, so loading needs the same number of flags in the same order.
        for (const bool flag : eventFlags) out.writeBoolean(flag);
        writeFields(out, savedZoneFields());
    });
}

void J_g::loadState(JDataInputStream& in) {
    printingExceptions([&] {
        for (bool& flag : eventFlags) flag = in.readBoolean();
        readFields(in, savedZoneFields());
    });
}
