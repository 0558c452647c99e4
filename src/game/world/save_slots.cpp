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
#include "game/world/slot_sections.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/pause_menu.h"

// A slot has no tags and no version: it is the fields of these sections, back to back, in this order. The
// save, the load and the check of a slot all go through this one list.
//
// What a failure does is the same all along it. An exception in a section that a class owns, or in the inline
// sections of the progress and the fire, is printed by that section, and the next section has its turn; the
// dialogue's writer alone says nothing. A failure inside an entity record ends that record, silently, so that
// the records of the doors, the objects and the characters never stop the list. Any other failure, in an
// inline field of the game and script flags or of the player's control, ends the writing or the load there,
// silently: what was read stays, and the rest keeps the values of a new game.
constinit const std::array<SlotSection, 15> slotSections{{
    {Clock::saveState, Clock::loadState, SlotChecks::clock},
    {Camera::saveState, Camera::loadState, SlotChecks::camera},
    {[](JDataOutputStream& out) { writeSection(out, std::tie(Progress::progressBits)); },
     [](JDataInputStream& in) { readSection(in, std::tie(Progress::progressBits)); }, SlotChecks::progress},
    // The event flags and the zones, here and again after the clue hint: the format of a slot holds them
    // twice, written from the same state, and every saved file has both. A load keeps the second copy.
    {Story::saveState, Story::loadState, SlotChecks::story},
    {MapGrid::saveMapState, MapGrid::loadMapState, SlotChecks::worldState},
    {ExploredMap::saveVisited, ExploredMap::loadVisited, SlotChecks::exploredMap},
    {[](JDataOutputStream& out) { writeSection(out, std::tie(Sprite::fireBurning)); },
     [](JDataInputStream& in) { readSection(in, std::tie(Sprite::fireBurning)); }, SlotChecks::fire},
    {Doors::saveDoors, Doors::loadDoors, SlotChecks::doors},
    {Objects::saveObjectState, Objects::loadObjectState, SlotChecks::objects},
    {Story::saveState, Story::loadState, SlotChecks::story},
    {Clues::saveClueState, Clues::loadClueState, SlotChecks::hint},
    {[](JDataOutputStream& out) { writeFields(out, gameAndScriptFields()); },
     [](JDataInputStream& in) { readFields(in, gameAndScriptFields()); }, SlotChecks::gameAndScripts},
    {[](JDataOutputStream& out) {
         for (const Entity& character : Game::characters) SaveSlots::writeEntityRecord(character, out);
     },
     [](JDataInputStream& in) {
         Dialogue::phraseShowing = false;
         Game::followed = &character(Camera::followedIndex);
         for (Entity& character : Game::characters) SlotReader::readEntityRecord(character, in);
     },
     SlotChecks::characters},
    {[](JDataOutputStream& out) { writeFields(out, playerControlFields()); },
     [](JDataInputStream& in) { readFields(in, playerControlFields()); }, SlotChecks::playerControl},
    {Dialogue::saveState, Dialogue::loadState, SlotChecks::dialogue},
}};

namespace {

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
    ignoringExceptions([&] {
        for (const SlotSection& section : slotSections) section.write(out);
    });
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
    ignoringExceptions([&] {
        for (const SlotSection& section : slotSections) section.read(in);
    });
    Story::resumeSequence();
    Villager::resumeNight();
}

void SlotReader::readEntityRecord(Entity& entity, JDataInputStream& in) {
    ignoringExceptions([&] { readFields(in, entity.savedFields()); });
}
