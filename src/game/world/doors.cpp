/*
 * Opens and shuts the doors, draws them, and keeps the height grid and the map of exits in step
 * with them. `updateDoors` selects each door in turn, which makes it `Game::current`; the helpers
 * work on that door rather than on a parameter, so the selection must come first and survive any
 * detour. Unlocked doors answer whoever is near and holds the pass, then the sprite is placed and
 * the leaf marked as a wall. Passes are worked out by `doorPermissions`, and `applyDoorsToExits`
 * turns a set of them into open or closed ways.
 */
#include "game/world/doors.h"

#include <cstdlib>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/story/story.h"
#include "game/world/map_grid.h"
#include "game/world/save_slots.h"
#include "presentation/audio/sounds.h"

namespace {

/// How near someone without a pass may come before a door shuts in his face.
constexpr int32_t RefusalDistance = 2;

/// A cell of the current door's leaf, counted from the hinge at (`Game::localX`, `Game::localY`).
signed char& leafCell(int32_t index) {
    // The orientation is read at each call, so after `swing` the same index means a cell of the
    // new position.
    const Entity& door = *Game::current;
    const Offset step = Doors::shapes[door.doorKind]->row(door.orientation).alongLeaf;
    return Game::cellAt(Game::localX + index * step.dx, Game::localY + index * step.dy);
}

// Any bit besides the height counts as a person. The hinge, index 0, is left out, and a cell whose
// lookup throws leaves the result unchanged.
bool someoneStandsOnLeaf() {
    bool taken = false;
    for (int32_t index = 1; index < Doors::leafLengths[Game::current->doorKind]; ++index) {
        printingExceptions([&] { taken = taken || (leafCell(index) & ~Game::HeightBits) != 0; });
    }
    return taken;
}

// Opening and shutting turn opposite ways, so a second call with the opposite value undoes the
// first. A backward door facing north opens to the right, to the east.
void swing(Entity& door, bool open) {
    door.open = open;
    door.orientation = turned(door.orientation, open == door.turnsBackward ? QuarterRight : QuarterLeft);
}

// Marking works on `Game::current`, so the character takes that place for a moment. `keep` gives
// it back to the door, which the caller's distance test needs.
void markCharacter(Entity& character) {
    const KeepCurrent keep;
    Game::current = &character;
    Game::markIfInArea(character.occupancy);
}

// One pass between the two is enough to avoid a refusal.
bool refusesFriarAndNovice(Passes pass) {
    if (friar().doorMask.hasAnyOf(pass) || novice().doorMask.hasAnyOf(pass)) return false;
    return Doors::isNearCurrent(friar(), RefusalDistance) || Doors::isNearCurrent(novice(), RefusalDistance);
}

bool someoneWantsThrough(const Entity& door, Passes pass) {
    for (Entity& character : Game::characters) {
        markCharacter(character);
        const bool near = Doors::isNearCurrent(character, Doors::openingDistances[door.doorKind]);
        if (near && character.doorMask.hasAnyOf(pass)) return true;
    }
    return false;
}

void answerCallers(const Entity& door) {
    // A pass missing from `Game::doorAccess` leaves this set empty, so nobody can open the door.
    // The altar is exempt from that limit.
    const Passes pass = door.permissionBit.within(Game::doorAccess.with(Pass::Altar));
    if (!refusesFriarAndNovice(pass)) {
        Doors::rotateDoor(someoneWantsThrough(door, pass));
    } else if (!Doors::rotateDoor(false)) {
        // It cannot shut, so the friar is stopped instead.
        Keyboard::releaseDirections();
        Keyboard::wHeld = false;
    }
}

void showCurrentDoor() {
    if (Game::projectCurrent() == Game::OffScreen) {
        Game::currentSprite->visible = false;
    } else {
        Doors::placeDoorSprite();
    }
    // Has to follow `placeDoorSprite`, which may change the door's `mirrored`.
    Game::currentSprite->mirrored = Game::current->mirrored;
}

// The lock is what keeps `updateDoors` from shutting the door again.
void holdOpen(Entity& door, Orientation orientation) {
    door.orientation = orientation;
    door.turnsBackward = false;
    door.locked = door.open = true;
}

}  // namespace

// Numbers run without gaps from `FirstDoorId`; `resetDoors` derives its row from them.
void J_ZA::createDoors() {
    doors = Records<Entity>(DoorCount);
    for (int8_t id = FirstDoorId; Entity & door : doors) door.id = id++;
}

void J_ZA::setDoorSprites() {
    for (const Entity& door : doors) {
        const Picture picture = pictures.row(door.doorKind);
        Sprite& sprite = Game::spriteOf(door);
        sprite.width = picture.width;
        sprite.height = picture.height;
        sprite.frame = picture.frame;
    }
}

void J_ZA::resetDoors() {
    for (Entity& door : doors) {
        const Start start = startingDoors.row(door.id - FirstDoorId);
        door.permissionBit = start.pass;
        door.orientation = start.orientation;
        door.moveTo(start.hinge);
        door.turnsBackward = start.turnsBackward != 0;
        door.locked = start.locked != 0;
        door.open = start.open != 0;
        door.doorKind = start.kind;
    }
    setDoorSprites();
}

void J_ZA::updateDoors() {
    for (Entity& door : doors) {
        Game::select(door);
        // Tells of this step only; `rotateDoor` sets it again if the door moves.
        door.turned = false;
        if (!door.locked) answerCallers(door);
        showCurrentDoor();
    }
}

void J_ZA::placeDoorSprites() {
    const KeepCurrent keep;
    for (Entity& door : doors) {
        Game::select(door);
        showCurrentDoor();
    }
}

// Needs a fresh projection of the door. The shape is read twice, once for how the camera stands
// and once for how the leaf lies, and the shifts are summed.
void J_ZA::placeDoorSprite() {
    Entity& door = *Game::current;
    Sprite& sprite = *Game::currentSprite;
    currentShape = shapes[door.doorKind];
    const Pose camera = currentShape->row(Game::relativeOrientation(South));
    const Pose leaf = currentShape->row(Game::relativeOrientation(door.orientation));

    sprite.x = Game::projX + camera.hingeShift.dx + leaf.leafShift.dx;
    sprite.y = Game::projY + camera.hingeShift.dy + leaf.leafShift.dy;
    // Added, not assigned: a second call on the same values would shift them twice.
    sprite.rotatedU += camera.hingeKeys.dx + leaf.leafKeys.dx;
    sprite.rotatedV += camera.hingeKeys.dy + leaf.leafKeys.dy;
    sprite.show(Game::projDepth + leaf.depth);
    door.mirrored = leaf.asDrawn == 0;
    markDoorBlocking(Game::WallHeight);
}

// Overwrites whole cells, marks of people included. A door outside the area leaves the grid
// untouched.
void J_ZA::markDoorBlocking(int32_t value) {
    if (!Game::currentInArea()) return;
    for (int32_t index = 0; index < leafLengths[Game::current->doorKind]; ++index) {
        leafCell(index) = static_cast<signed char>(value);
    }
}

bool J_ZA::isNearCurrent(const Entity& entity, int32_t distance) {
    const Entity& door = *Game::current;
    return std::abs(entity.height - door.height) <= distance && std::abs(entity.x - door.x) <= distance &&
           std::abs(entity.y - door.y) <= distance;
}

// Returns whether the door is now as asked; false means that someone stands in the way.
bool J_ZA::rotateDoor(bool open) {
    Entity& door = *Game::current;
    if (door.open == open) return true;
    // Clears the old position to the floor's height before the turn, while `leafCell` still points
    // to it.
    markDoorBlocking(door.height - Game::floorBase(door.height));
    swing(door, open);
    door.turned = true;
    // Outside the area there are no cells to test, so the door turns unhindered and without a
    // sound.
    if (!Game::currentInArea()) return true;

    if (someoneStandsOnLeaf()) {
        // Turns the leaf back and restores the wall that was cleared above.
        swing(door, !open);
        door.turned = false;
        markDoorBlocking(Game::WallHeight);
        return false;
    }
    const int8_t clip = (open ? openingClips : closingClips)[door.doorKind];
    if (clip != Sounds::NoClip) Sounds::playSound(clip);
    return true;
}

// Both masks are rebuilt from their base at each call, so a pass gained by a key goes when the key
// does. A key held by the right one of the two serves both.
void J_ZA::doorPermissions() {
    friar().doorMask = FriarsPasses;
    novice().doorMask = NovicesPasses;
    if (door(Door::Workshop).locked) novice().doorMask.add(Pass::Workshop);
    if (Story::isEventFlagSet(Flag::KnowsOssuaryWay)) grantDoorPermission(Pass::Altar);
    if (friar().carried.has(Item::CellarersKey)) grantDoorPermission(Pass::CellarersQuarters);
    if (friar().carried.has(Item::AbbotsKey)) grantDoorPermission(Pass::AbbotsCell);
    if (friar().carried.has(Item::WorkshopKey)) grantDoorPermission(Pass::Workshop);
    if (novice().carried.has(Item::LibraryKey)) grantDoorPermission({Pass::LibraryStair, Pass::Library});
}

void J_ZA::grantDoorPermission(Passes passes) {
    friar().doorMask.add(passes);
    novice().doorMask.add(passes);
}

void J_ZA::applyDoorsToExits(Passes passes) {
    const Passes valid = passes.within(Game::doorAccess.with(Game::current->extraDoorMask));
    for (const Passage passage : passages.rows()) {
        for (const Passage::End& end : passage.ends) {
            // The bit of a side says that it is closed, the bit of a stair that it is there.
            const bool set = valid.hasAnyOf(passage.pass) == (end.bits >= Game::StairsUp);
            signed char& exits = (*Game::exitsMap)[end.screen];
            exits = static_cast<signed char>(set ? exits | end.bits : exits & ~end.bits);
        }
    }
}

void J_ZA::lockDoor5() {
    holdOpen(door(Door::KeepGate), West);
    MapGrid::setVariantScreens28(KeepGateState::Open);
}

// The gate is still open here; without its lock, the next `updateDoors` can shut it. Its kind has
// no clip, so the sound is played here, if one of its screens is shown.
void J_ZA::unlockDoor5() {
    door(Door::KeepGate).locked = false;
    MapGrid::setVariantScreens28(KeepGateState::Shut);
    if (Game::showsScreen(Screen::KeepPorch) || Game::showsScreen(Screen::KeepHall)) {
        Sounds::playSound(Sounds::gateClip);
    }
}

void J_ZA::lockDoor7() {
    holdOpen(door(Door::Workshop), East);
    Game::changeScreen();
}

// Puts back the orientation, turning direction and state of the door's starting row.
void J_ZA::unlockDoor7() {
    Entity& workshop = door(Door::Workshop);
    workshop.orientation = North;
    workshop.turnsBackward = true;
    workshop.locked = workshop.open = false;
    Game::changeScreen();
}

// Neither a count nor a key is written here, so `loadDoors` depends on the same doors in the same
// order.
void J_ZA::saveDoors(JDataOutputStream& out) {
    for (const Entity& door : doors) SaveSlots::writeEntityRecord(door, out);
}

void J_ZA::loadDoors(JDataInputStream& in) {
    for (Entity& door : doors) SlotReader::readEntityRecord(door, in);
}
