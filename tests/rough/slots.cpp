/*
 * Cuts, copies, checks and loads single slots held as strings. To check or load one, Offer lends
 * the game a store that holds only this slot, and gives back the game's own store and choice when
 * it goes out of scope.
 */
#include "rough/slots.h"

#include <span>
#include <utility>

#include "game/engine/game.h"
#include "game/frame/new_game.h"
#include "game/world/save_slots.h"
#include "presentation/screens/pause_menu.h"

namespace {

/// Puts a slot where the game looks for the chosen one, and afterwards puts back what was there.
class Offer {
public:
    explicit Offer(const std::string& slot)
        : store(std::exchange(SaveSlots::store, std::make_unique<Bytes>(SaveFile::StoreLength))),
          chosen(std::exchange(PauseMenu::chosenSlot, 0)) {
        // Slot 0 was chosen above, so the bytes belong at the very front. They must fit into
        // StoreLength.
        std::ranges::copy(slot, SaveSlots::store->data());
    }
    ~Offer() {
        SaveSlots::store = std::move(store);
        PauseMenu::chosenSlot = chosen;
    }

private:
    std::unique_ptr<Bytes> store;
    int32_t chosen;
};

}  // namespace

std::string presentSlot() {
    const Bytes image = SaveSlots::slotImage();
    return {image.begin(), image.end()};
}

std::string slotIn(const std::string& file, int32_t slot) {
    return file.substr(slot * SaveSlots::SlotLength, SaveSlots::SlotLength);
}

void copyFirstSlot(const std::string& source, std::string& file, int32_t slot) {
    // An empty file grows to full length with zero bytes.
    file.resize(SaveFile::Length);
    file.replace(slot * SaveSlots::SlotLength, SaveSlots::SlotLength, slotIn(source, 0));
    // One byte for each slot follows the store: that of slot 2 is at StoreLength + 2.
    file[SaveFile::StoreLength + slot] = source[SaveFile::StoreLength];
}

bool isAccepted(const std::string& slot) {
    const Offer offer(slot);
    return SlotReader::checkChosenSlot();
}

void resume(const std::string& slot) {
    const Offer offer(slot);
    Game::loadRequested = true;
    startRequestedGame();
}
