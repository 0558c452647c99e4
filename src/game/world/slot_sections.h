#pragma once

#include <array>

#include "rt/streams.h"

/// What the check of a slot has read in the sections before the one that it is at.
struct SlotCheck {
    bool gameOver = false;
};

/// A section of a slot: how the game writes it, how it reads it back over a game that has just been reset,
/// and how the check reads it without changing anything, raising IllegalArgumentException when the game could
/// not go on from what it holds.
struct SlotSection {
    void (*write)(JDataOutputStream& out);
    void (*read)(JDataInputStream& in);
    void (*check)(JDataInputStream& in, SlotCheck& slot);
};

/// The fifteen sections of a slot, back to back, in their order. The list and what a failure does along it
/// are described in save_slots.cpp.
extern const std::array<SlotSection, 15> slotSections;

// The checks of the sections, in slot_check.cpp.
namespace SlotChecks {
void clock(JDataInputStream& in, SlotCheck& slot);
void camera(JDataInputStream& in, SlotCheck& slot);
void progress(JDataInputStream& in, SlotCheck& slot);
void story(JDataInputStream& in, SlotCheck& slot);
void worldState(JDataInputStream& in, SlotCheck& slot);
void exploredMap(JDataInputStream& in, SlotCheck& slot);
void fire(JDataInputStream& in, SlotCheck& slot);
void doors(JDataInputStream& in, SlotCheck& slot);
void objects(JDataInputStream& in, SlotCheck& slot);
void hint(JDataInputStream& in, SlotCheck& slot);
void gameAndScripts(JDataInputStream& in, SlotCheck& slot);
void characters(JDataInputStream& in, SlotCheck& slot);
void playerControl(JDataInputStream& in, SlotCheck& slot);
void dialogue(JDataInputStream& in, SlotCheck& slot);
}  // namespace SlotChecks
