#pragma once

#include <cstdint>

#include "game/story/clock.h"
#include "game/world/place.h"
#include "game/world/table.h"

/// A square of ground on which something happens to the friar.
struct TriggerZone {
    Position centre;
    Orientation facing;
    int32_t dwell;  ///< The steps for which he has to stay.
    int32_t radius;
    int32_t day;
    Hour hour;

    /// Whether he stands in it as, and when, it wants him to.
    bool holdsFriar() const;
};

Table<TriggerZone> listZones();
void runZoneEvent(int32_t zone);

/// Ends the scene that a zone has begun, once it has played.
void finishSequence();
