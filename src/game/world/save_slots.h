#pragma once

#include <cstdint>
#include <memory>

#include "game/world/entity.h"
#include "rt/array.h"
#include "rt/streams.h"

/// The saved games, in memory. The pause menu chooses the slot and keeps the file.
struct J_ZB : JObj {
    static constexpr int32_t SlotCount = 7;
    static constexpr int32_t SlotLength = 6446;

    /// All slots, back to back. Null until the first save, or until the file is read.
    static inline std::unique_ptr<Bytes> store;

    static void classInit() { store.reset(); }

    /// The game as it stands, in the form of a slot.
    static Bytes slotImage();
    /// What the chosen slot holds; nothing when there is no such slot.
    static Bytes chosenImage();
    /// Writes the game into the chosen slot; false, with the store untouched, when that fails.
    static bool saveGame();
    static void writeEntityRecord(const Entity& entity, JDataOutputStream& out);
};
using SaveSlots = J_ZB;
