#include "game/world/save_slots.h"

#include <algorithm>
#include <span>

#include "game/cast/villager.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/progress.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "game/world/slot_fields.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/pause_menu.h"

// A slot has no tags and no version: it is the fields of these sections, in this order. The check in
// slot_check.cpp goes through them in the same way.

namespace {

void writeSections(JDataOutputStream& out) {
    Clock::saveState(out);
    Camera::saveState(out);
    writeSection(out, std::tie(Progress::progressBits));
    Story::saveState(out);
    MapGrid::saveMapState(out);
    ExploredMap::saveVisited(out);
    writeSection(out, std::tie(Sprite::fireBurning));
    Doors::saveDoors(out);
    Objects::saveObjectState(out);
    Story::saveState(out);
    Clues::saveClueState(out);
    writeFields(out, gameAndScriptFields());
    for (const Entity& character : Game::characters) SaveSlots::writeEntityRecord(character, out);
    writeFields(out, playerControlFields());
    Dialogue::saveState(out);
}

void readSections(JDataInputStream& in) {
    Clock::loadState(in);
    Camera::loadState(in);
    readSection(in, std::tie(Progress::progressBits));
    Story::loadState(in);
    MapGrid::loadMapState(in);
    ExploredMap::loadVisited(in);
    readSection(in, std::tie(Sprite::fireBurning));
    Doors::loadDoors(in);
    Objects::loadObjectState(in);
    Story::loadState(in);
    Clues::loadClueState(in);
    readFields(in, gameAndScriptFields());
    Dialogue::phraseShowing = false;
    Game::followed = &character(Camera::followedIndex);
    for (Entity& character : Game::characters) SlotReader::readEntityRecord(character, in);
    readFields(in, playerControlFields());
    Dialogue::loadState(in);
}

/// The chosen slot's bytes in the store; none when the store has no such slot.
std::span<signed char> chosenRange(int32_t slotLength) {
    const int32_t slot = PauseMenu::chosenSlot;
    if (!SaveSlots::store || slotLength == 0 || slot < 0 || slot >= SaveSlots::store->length / slotLength) {
        return {};
    }
    return {SaveSlots::store->data() + slot * slotLength, static_cast<size_t>(slotLength)};
}

}  // namespace

Bytes J_ZB::slotImage() {
    JByteArrayOutputStream bytes;
    JDataOutputStream out(bytes);
    ignoringExceptions([&] { writeSections(out); });
    return bytes.toByteArray();
}

Bytes J_ZB::chosenImage() {
    return Bytes(std::span<const signed char>(chosenRange(store ? store->length / SlotCount : 0)));
}

bool J_ZB::saveGame() {
    const Bytes image = slotImage();
    if (image.length != SlotLength) return false;
    if (!store) store = std::make_unique<Bytes>(SlotCount * SlotLength);
    const std::span<signed char> slot = chosenRange(SlotLength);
    if (slot.empty()) return false;
    std::ranges::copy(image, slot.begin());
    return true;
}

void J_ZB::writeEntityRecord(const Entity& entity, JDataOutputStream& out) {
    Entity record = entity;
    // A detour is not saved, and so nothing would ever call him back from it.
    if (record.detourCountdown > 0) record.destination = record.savedDestination;
    ignoringExceptions([&] { writeFields(out, record.savedFields()); });
}

void SlotReader::loadGame() {
    const Bytes image = SaveSlots::chosenImage();
    if (image.length == 0) return;
    JByteArrayInputStream bytes(image);
    JDataInputStream in(bytes);
    ignoringExceptions([&] { readSections(in); });
    Story::resumeSequence();
    Villager::resumeNight();
}

void SlotReader::readEntityRecord(Entity& entity, JDataInputStream& in) {
    ignoringExceptions([&] { readFields(in, entity.savedFields()); });
}
