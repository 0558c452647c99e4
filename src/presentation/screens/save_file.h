#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/world/save_slots.h"
#include "rt/array.h"
#include "rt/file.h"

/// A byte for each slot: the day of its game in the high half and the hour in the low, or 0 for no game.
using SaveSlotDirectory = Bytes;

/// The saved games on disk: all slots back to back, and then their directory. Whatever goes wrong, it never
/// destroys what was in the file before.
class SaveFile {
public:
    static constexpr int32_t StoreLength = SaveSlots::SlotCount * SaveSlots::SlotLength;
    static constexpr int32_t Length = StoreLength + SaveSlots::SlotCount;

    explicit SaveFile(jstring path) : file(std::move(path)) {}

    /// Leaves both as they are when the file is missing or cannot be read. A file of the wrong length is
    /// reported, and empties them.
    void read(std::unique_ptr<Bytes>& store, SaveSlotDirectory& directory);
    /// Replaces what the last `read` found, in one step. False, with a message, when that fails.
    bool write(const Bytes& store, const SaveSlotDirectory& directory);

private:
    enum class Condition { Replaceable, Corrupt, Unreadable };

    void replaceWith(const JFile& draft);
    JFile freeNameForCorrupt() const;

    JFile file;
    Condition condition = Condition::Replaceable;
};
