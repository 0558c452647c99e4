/*
 * Keeps the things that can be carried: where each lies or who holds it, how it changes hands, its
 * icon on the scoreboard, and the poison of the book. Possession is recorded twice, in the
 * character's `carried` set and in the object's `held` and `holder`; a pick-up changes both, while
 * `giveObjects` and `takeObjects` change the set alone. `classInit` has to run first, for its
 * tables feed `createObjects` and `resetObjects`, and `resetObjects` needs the records that
 * `createObjects` makes.
 */
#include "game/world/objects.h"

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "game/world/save_slots.h"
#include "presentation/audio/sounds.h"
#include "presentation/drawing.h"

namespace {

constexpr Who Nobody{-1};

// Whoever picks something up stands this far from it, and at most this far below it.
constexpr int32_t Reach = 2;
constexpr int32_t ReachUp = 6;
/// Steps after one pick-up in which he takes nothing else.
constexpr int32_t PickupPause = 32;

// The scoreboard's row of icons.
constexpr int32_t IconCellCount = 9;
constexpr int32_t KeyRing = 8;

// Object ids run on without a gap from `FirstObjectId`, so a subtraction finds the item. This
// holds only if `createObjects` was given that same first id.
Item itemOf(const Entity& object) {
    return static_cast<Item>(object.id - FirstObjectId);
}

Rect iconCell(int32_t cell) {
    constexpr Rect First{71, 188, 16, 16};
    constexpr int32_t Pitch = 20;
    return {First.x + Pitch * cell, First.y, First.width, First.height};
}

/// The keys share one cell, and hang in it one above the other.
int32_t heightOnKeyRing(Item key) {
    switch (key) {
    case Item::WorkshopKey: return -4;
    case Item::LibraryKey: return 1;
    case Item::CellarersKey: return 6;
    default: return 0;
    }
}

// The clip is cut to one frame and the whole sheet is drawn shifted. For cell 2, x is 71 + 40 =
// 111; a frame at x 32 of the sheet then puts the sheet's edge at 79.
void drawIcon(const Entity& object, JGraphics& graphics) {
    const Rect source = Game::frameRects.row(Game::spriteOf(object).frame);
    const int32_t cell = Objects::iconCells[numberOf(itemOf(object))];
    const int32_t x = iconCell(cell).x;
    const int32_t y = iconCell(cell).y + (cell == KeyRing ? heightOnKeyRing(itemOf(object)) : 0);
    graphics.setClip(x, y, source.width, source.height);
    graphics.drawImage(Game::objectSheet, x - source.x, y - source.y);
}

void announceChange() {
    Game::redrawPending = true;
    Sounds::playSound(Sounds::pickupClip);
}

bool canPickUp(const Entity& taker, const Entity& object) {
    if (!taker.wanted.without(taker.carried).has(itemOf(object))) return false;
    // An earlier pick-up in the same pass sets `handled` and bars a second one.
    if (object.handled || (object.held && !taker.mayTakeHeld)) return false;
    // A held thing is sought where its holder stands, since `pickUp` leaves the object's own
    // position alone.
    const Position where = (object.held ? Game::characters[object.holder] : object).position();
    const Offset ahead = Game::stepVectors.row(taker.orientation);
    // The distance has to be exact: facing east at x 100 he takes a thing at x 102 on the same y,
    // not one at 101. From height 4 he reaches heights 4 to 10.
    return where.x == taker.x + Reach * ahead.dx && where.y == taker.y + Reach * ahead.dy &&
           where.height >= taker.height && where.height <= taker.height + ReachUp;
}

void pickUp(Entity& taker, Entity& object) {
    // This has to come before `holder` is overwritten, or the loser would keep the thing in his
    // set.
    if (object.held) Game::characters[object.holder].carried.remove(itemOf(object));
    object.handled = object.held = true;
    object.holder = taker.id;
    taker.carried.add(itemOf(object));
    taker.pickupCountdown = PickupPause;

    const KeepCurrent keep;
    Game::select(object);
    if (Sprite& sprite = *Game::currentSprite; sprite.visible) {
        sprite.changed = sprite.hideRequested = true;
        Game::projectCurrent();
    }
    if (Game::currentInArea()) Sounds::playSound(Sounds::pickupClip);
}

void lookForObject(Entity& character) {
    // After a pick-up 32 calls pass without a look, and the 33rd looks again.
    if (character.pickupCountdown > 0) {
        --character.pickupCountdown;
        return;
    }
    for (Entity& object : Objects::objects) {
        if (canPickUp(character, object)) return pickUp(character, object);
    }
}

// `gameOver` belongs with the state set here: the check of a slot lets the friar have a non-zero
// state only when the game is over.
void dieOfPoison() {
    Friar::scriptedDy = Friar::Rising;
    friar().state = 2 * Game::spriteOf(friar()).y;  // Ticks enough to leave the view.
    Game::gameOver = true;
    Dialogue::say(Phrase::Poisoned);
}

}  // namespace

void J_x::classInit() {
    frameCounter = 0;
    spriteFrames = {1, 3, 2, 5, 4, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    iconCells = {2, 3, 0, 1, KeyRing, KeyRing, KeyRing, 7, KeyRing, KeyRing, 4, 4, 0, 5, 5, 0, 6, 5};
    initialPlacement = {
        {Item::Book, North, OutOfPlay, Nobody},
        {Item::Gloves, East, {74, 185, 4}, Nobody},  // Behind the workshop's wall, until they are needed.
        {Item::Lenses, East, OutOfPlay, Who::Friar},
        {Item::Manuscript, North, OutOfPlay, Nobody},
        {Item::AbbotsKey, East, OutOfPlay, Nobody},
        {Item::WorkshopKey, East, OutOfPlay, Nobody},
        {Item::LibraryKey, East, {0, 0, 11}, Nobody},
        {Item::Lamp, East, {8, 8, 2}, Nobody},
        {Item::CellarersKey, North, OutOfPlay, Who::Cellarer},
        {Item::BrunoltsKey, North, OutOfPlay, Who::Brunolt},
        {Item::MagneticStone, North, {89, 181, 6}, Nobody},
        {Item::Compass, North, OutOfPlay, Nobody},
        {Item::BrokenFrame, North, OutOfPlay, Nobody},
        {Item::Bottle, North, {85, 157, 6}, Nobody},
        {Item::Water, North, OutOfPlay, Nobody},
        {Item::Diamond, North, {125, 72, 8}, Nobody},
        {Item::MapMaterials, North, {42, 33, 19}, Nobody},
        {Item::Cloth, North, OutOfPlay, Nobody},
    };
}

void J_x::createObjects(int32_t firstId, Records<Sprite>& sprites) {
    constexpr int32_t Width = 4;
    constexpr int32_t Height = 12;
    objects = Records<Entity>(ObjectCount);
    for (int32_t index = 0; index < ObjectCount; ++index) {
        objects[index].id = static_cast<int8_t>(firstId + index);
        Sprite& sprite = sprites[firstId + index];
        sprite.width = Width;
        sprite.height = Height;
        sprite.frame = spriteFrames[index];
    }
}

// Sets the objects' side alone: the `carried` sets of the holders named in the table are not
// filled here and have to be made to agree.
void J_x::resetObjects() {
    frameCounter = 0;
    for (const Start start : initialPlacement.rows()) {
        Entity& placed = object(start.item);
        placed.orientation = start.orientation;
        placed.moveTo(start.position);
        placed.handled = false;
        placed.held = start.holder != Nobody;
        // Who held a thing last is kept until someone holds it again.
        if (placed.held) placed.holder = static_cast<int8_t>(numberOf(start.holder));
    }
}

// No `carried` set is touched, so a thing that someone still carries has to be taken from him as
// well.
void J_x::placeObject(Item item, const Position& position) {
    Entity& placed = object(item);
    placed.orientation = East;
    placed.moveTo(position);
    placed.handled = placed.held = false;
    placed.holder = 0;
    Game::placeObjectSprites();
}

void J_x::placeObjectSprite() {
    // From the point on which it lies to the corner of its sprite.
    constexpr Offset ToCorner{-2, -8};
    // Without this a carried thing would be shown at the spot where it last lay.
    if (Game::current->held) return;
    Sprite& sprite = *Game::currentSprite;
    sprite.x = Game::projX + ToCorner.dx;
    sprite.y = Game::projY + ToCorner.dy;
    sprite.show(Game::projDepth);
}

bool J_x::holdsObjects(Who who, Items items) {
    return character(who).carried.has(items);
}

// The object's `held` and `holder` stay as they were, so this does not put the thing down;
// `placeObject` does that.
void J_x::takeObjects(Who from, Items items) {
    character(from).carried.remove(items);
    announceChange();
}

void J_x::giveObjects(Items items) {
    friar().carried.add(items);
    announceChange();
}

void J_x::tradeForObject2() {
    // Removed straight from the set, so that the trade announces itself once, in `giveObjects`.
    friar().carried.remove(Item::Diamond);
    giveObjects(Item::Lenses);
}

void J_x::updateObjectPickup() {
    const Items friarHad = friar().carried;
    const Items noviceHad = novice().carried;
    for (Entity& character : Game::characters) lookForObject(character);
    Doors::doorPermissions();

    // `without` leaves what was gained in this pass, so the phrase does not come again at each
    // step while he has the key.
    if (friar().carried.without(friarHad).has(Item::CellarersKey)) Dialogue::say(Phrase::CellarersKey);
    if (friar().carried != friarHad || novice().carried != noviceHad) drawObjectIcons(friar().carried);
    // Cleared only after every character has had his turn, so that a thing changes hands at most
    // once in a pass.
    for (Entity& taken : objects) taken.handled = false;
}

// Gloves stop the count but do not set it back: 200 steps with bare hands, a while with gloves and
// 56 more bare steps make 256 and kill. Counting before the test keeps the starting 0 from passing
// as a multiple.
void J_x::tickObjectTimer() {
    if (!friar().carried.has(Item::Book) || friar().carried.has(Item::Gloves)) return;
    if (++frameCounter % PoisonTime == 0) dieOfPoison();
}

void J_x::drawObjectIcons(Items items) {
    JGraphics& graphics = *Game::graphics;
    for (int32_t cell = 0; cell < IconCellCount; ++cell) clear(graphics, iconCell(cell));
    for (const Entity& shown : objects) {
        if (items.with(novice().carried).has(itemOf(shown))) drawIcon(shown, graphics);
    }
}

// The counter goes first and then the records by object number; `loadObjectState` and the check of
// a slot rely on that order.
void J_x::saveObjectState(JDataOutputStream& out) {
    writeSection(out, std::tie(frameCounter));
    for (const Entity& saved : objects) SaveSlots::writeEntityRecord(saved, out);
}

void J_x::loadObjectState(JDataInputStream& in) {
    readSection(in, std::tie(frameCounter));
    for (Entity& loaded : objects) SlotReader::readEntityRecord(loaded, in);
}
