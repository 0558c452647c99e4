/*
 * Lays the present game in the first slot, zeros in the others, then one byte of day and hour for
 * each slot.
 */
#include "playthrough/bot/save_file.h"

#include "game/story/clock.h"
#include "game/world/save_slots.h"

std::string saveFileOfGame() {
    const Bytes slot = SaveSlots::slotImage();
    std::string file(slot.begin(), slot.end());
    file.resize(SaveSlots::SlotCount * SaveSlots::SlotLength);
    // Day in the high four bits, hour in the low: day 3 at prime, hour 1, gives 0x31.
    file += static_cast<char>(Clock::day << 4 | numberOf(Clock::hour));
    return file.append(SaveSlots::SlotCount - 1, '\0');
}
