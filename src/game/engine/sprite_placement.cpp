/*
 * Turns an entity's place in the world into the position, animation frame and depth of its sprite.
 * projectCurrent has to run first: it leaves projX, projY and projDepth in shared fields, which
 * positionSprite reads and updateCurrentSprite hands on to setSpriteFrame. The entity and its
 * sprite must be selected beforehand, as placeObjectSprites does for one object after another.
 */
#include "game/engine/sprite_placement.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/projection.h"
#include "game/world/objects.h"

namespace {

/// The columns of `Tables::spriteOffsets`. The first two come in pairs, for the two halves of a step.
enum Pose : int32_t { OnLevel = 0, AcrossSlope = 2, AlongSlope = 4, Climbing = 5, Descending = 6 };

constexpr int32_t FramesPerSide = 8;

int32_t poseOf(const Entity& character, int32_t half) {
    if (!character.onSlope) return OnLevel + half;
    if (character.turnedOnSlope) return AcrossSlope + half;
    if (half == 0) return AlongSlope;
    return character.goingDown ? Descending : Climbing;
}

bool within(int32_t value, int32_t last) {
    return value >= 0 && value <= last;
}

}  // namespace

int32_t SpritePlacement::projectCurrent() {
    // How far a point may lie from the view's origin, and how far down and across it may land, to be shown.
    constexpr int32_t LastLocal = 81;
    constexpr int32_t LastRow = 71;
    constexpr int32_t LastColumn = 95;
    constexpr int32_t WidthPerDepth = 7;

    const Entity& entity = *Game::current;
    Sprite& sprite = *Game::currentSprite;
    // The margin lets an entity lie up to 12 units before the view's origin and 69 beyond it,
    // since 69 + 12 = 81.
    const int32_t u = entity.x - Game::viewOriginX + Projection::Margin;
    const int32_t v = entity.y - Game::viewOriginY + Projection::Margin;
    if (!within(u, LastLocal) || !within(v, LastLocal)) return OffScreen;
    if (Game::floorBase(entity.height) != Game::viewFloorBase) return OffScreen;

    const Projection::Point point = Projection::rotate(u, v, Game::cameraOrientation);
    sprite.rotatedU = point.u;
    sprite.rotatedV = point.v;
    const int32_t z = entity.height - Game::viewFloorBase;
    if (!within(point.u + point.v - z, LastRow)) return OffScreen;

    // With camera 1, u = v = 12 rotates to (28, 12), so pixelX is 160 + 8 * 16 = 288 and pixelY,
    // at z = 0, is 4 * 40 - 52 = 108.
    projX = Projection::pixelX(point) / Sprite::UnitWidth;
    projY = Projection::pixelY(point, z) + Sprite::TopMargin;
    if (!within(projX, LastColumn)) return OffScreen;
    // The width is still that of the frame shown before, as setSpriteFrame runs later. The lower
    // bound of 0 keeps the depth of a shown sprite from being taken for OffScreen, which is -1.
    projDepth = std::max(point.u + point.v + sprite.width / WidthPerDepth, 0);
    return projDepth;
}

Orientation SpritePlacement::relativeOrientation(Orientation orientation) {
    return turned(orientation, -Game::cameraOrientation);
}

int32_t SpritePlacement::frameIndex() {
    const Entity& character = *Game::current;
    const Orientation facing = relativeOrientation(character.orientation);
    const bool fromBehind = facing == North || facing == West;
    // The walk's first frame is the standing one, which belongs to phase 2.
    return (fromBehind ? FramesPerSide : 0) + ((character.phase + 6) & 7);
}

void SpritePlacement::positionSprite() {
    const Entity& character = *Game::current;
    Sprite& sprite = *Game::currentSprite;
    const auto offsets =
        Game::spriteOffsets.row(4 * Game::cameraOrientation + relativeOrientation(character.orientation));
    // Phases 1, 2, 3 and 4 give ticks 0, 1, 2 and 3, so the standing phase 2 gets the first half's
    // pose with no shift back.
    const int32_t tick = (character.phase + 3) & 3;
    const int32_t pose = poseOf(character, tick / 2);
    const Offset offset = offsets[pose];
    sprite.x = projX + character.spriteOffsetX + offset.dx;
    sprite.y = projY + character.spriteOffsetY + offset.dy;

    // Even ticks fall between two poses, half a stride back.
    const Offset stride = offsets[OnLevel + 1];
    const bool between = tick % 2 == 0;
    sprite.offsetX = between ? stride.dx * Sprite::UnitWidth / 2 : 0;
    sprite.offsetY = between ? (pose < AcrossSlope ? offset.dy : stride.dy) / 2 : 0;
}

void SpritePlacement::setSpriteFrame(int32_t index, int32_t depth) {
    Entity& character = *Game::current;
    Sprite& sprite = *Game::currentSprite;
    const Orientation facing = relativeOrientation(character.orientation);
    const Frame frame = checkedDeref(character.frameTable).row(index);
    // Two sets of frames serve four directions: East uses the front set plainly and South
    // mirrored, North the back set plainly and West mirrored.
    sprite.mirrored = character.mirrored = facing == West || facing == South;
    sprite.frame = frame.number;
    sprite.width = frame.width;
    sprite.height = frame.height;
    sprite.show(depth);
    spriteUpdated = true;
}

void SpritePlacement::updateCurrentSprite() {
    Sprite& sprite = *Game::currentSprite;
    if (projectCurrent() != OffScreen) {
        positionSprite();
        setSpriteFrame(frameIndex(), projDepth);
    } else if (sprite.visible) {
        // The hiding is left as a request here and `visible` stays set, unlike in
        // placeObjectSprites, which clears it directly.
        sprite.hideRequested = sprite.changed = true;
        sprite.depth = 0;
    }
    spriteUpdated = true;
}

void SpritePlacement::placeObjectSprites() {
    const KeepCurrent keep;
    for (Entity& object : Objects::objects) {
        Game::select(object);
        if (projectCurrent() == OffScreen) {
            Game::currentSprite->visible = false;
        } else {
            Objects::placeObjectSprite();
        }
    }
}
