#include "game/engine/characters.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/cast/cast.h"
#include "game/cast/friar.h"
#include "game/cast/librarian.h"
#include "game/cast/novice.h"
#include "game/engine/following.h"
#include "game/engine/game.h"
#include "game/world/doors.h"
#include "game/world/objects.h"
#include "presentation/screens/explored_map.h"

namespace {

bool areWithin(const Entity& one, const Entity& other, int32_t distance) {
    return Game::floorBase(one.height) == Game::floorBase(other.height) &&
           std::abs(one.x - other.x) <= distance && std::abs(one.y - other.y) <= distance;
}

void updateFriar(Entity& self) {
    Doors::applyDoorsToExits(self.doorMask);
    Game::loadScreenHeights();
    Game::markObstacles();
    Game::advanceCharacter();
}

/// Whether someone near the novice has long been unable to get where he is going.
bool someoneIsStuckNear(const Entity& self) {
    constexpr int32_t Stuck = 20;
    return std::ranges::any_of(Game::characters, [&](const Entity& other) {
        return &other != &self && other.present && other.blockedCount > Stuck && !other.hasArrived() &&
               areWithin(self, other, ScreenGrid::ScreenSize);
    });
}

/// The player cannot move the novice during a scene, so he must see for himself when he may be holding it up.
/// He then keeps clear for long enough to let the other by.
bool mustKeepClear(const Entity& self) {
    constexpr int32_t LongEnough = 24;
    if (someoneIsStuckNear(self)) Novice::clearCountdown = LongEnough;
    if (Novice::clearCountdown == 0) return false;
    --Novice::clearCountdown;
    return true;
}

/// Sets out for the church, which takes him off whatever cell or out of whatever passage is needed.
void withdraw(Entity& self) {
    const int32_t destination = std::exchange(self.destination, Script::Church);
    Game::planRoute();
    self.destination = destination;
}

void updateNovice(Entity& self) {
    if (Novice::withheld) return;
    const bool looksOn = !Friar::playerHasControl && !Novice::sceneControl;
    const bool inTheWay = looksOn && mustKeepClear(self);
    if (looksOn && !inTheWay && Game::playerNear()) {
        // He keeps out of the way of a scene that has no part for him.
        Game::clearCommands();
        Game::planThisTick = false;
        return Game::advanceCharacter();
    }

    const Passes access = Game::doorAccess;
    Game::doorAccess.add(Pass::Altar);
    think(self);
    Game::randomValue = Game::game->random.nextInt();
    Doors::applyDoorsToExits(self.doorMask);
    Game::advanceCharacter();
    Game::doorAccess = access;

    if (inTheWay) {
        withdraw(self);
    } else if (self.destination == Destination::ToFriar) {
        followFriar(self);
    } else {
        Game::planRoute();
    }
}

/// The hen walks at half pace unless the friar is upon her.
bool henDawdles(const Entity& hen) {
    constexpr int32_t Alarming = 3;
    return (Game::logicCounter & 2) != 0 && !areWithin(hen, friar(), Alarming);
}

void updateScripted(Entity& self) {
    Game::loadCharacterArea();
    if (Game::playerInSight()) Game::markObstacles();
    think(self);
    Doors::applyDoorsToExits(self.doorMask);
    if (self.who() == Who::Hen && henDawdles(self)) return;
    Game::advanceCharacter();
    Game::planRoute();
}

void takeCommand(Entity& self) {
    if (self.who() != Who::Friar) return Game::executeMoveCommand();
    think(self);
    if (Friar::playerHasControl) return;
    Game::executeMoveCommand();
    Game::planRoute();
}

/// The character or object that a destination names; null when it names a place.
const Entity* entityAt(int32_t destination) {
    switch (destination) {
    case Destination::ToBook: return &Objects::object(Item::Book);
    case Destination::ToManuscript: return &Objects::object(Item::Manuscript);
    case Destination::ToBottle: return &Objects::object(Item::Bottle);
    default: break;
    }
    if (destination < Destination::FirstCharacter) return nullptr;
    return &Game::characters[destination - Destination::FirstCharacter];
}

/// Whether something stands on the cell of `Game::routeTarget` that is far higher than he is.
bool targetIsCovered() {
    const KeepCurrent keep;
    Game::current = &Game::routeTarget;
    if (!Game::currentInArea()) return false;
    const int32_t cell = Game::cellAt(Game::localX, Game::localY) & ~Game::TakenByCharacter;
    return cell > Game::routeTarget.height - Game::areaFloorBase + 1;
}

/// Lists the points from which to face `target`, beginning with the one in front of him.
void listApproaches(const Entity& target) {
    Entity::placeCharacter(Game::routeTarget, {target.orientation, target.x, target.y, target.height});
    // The cellarer leads the way, so whoever makes for him keeps to his side.
    Game::targetOrientation =
        target.who() == Who::Cellarer ? static_cast<Orientation>(target.orientation ^ 1) : target.orientation;
    if (targetIsCovered()) return;
    for (int32_t quarters = 0; quarters < 4; ++quarters) {
        const Orientation side = turned(Game::targetOrientation, quarters);
        const Offset offset = Game::approachOffsets.row(side);
        const Position point{target.x + offset.dx, target.y + offset.dy, target.height};
        if (!onSameScreen(point, target.position())) continue;
        Game::alternatives.setRow(Game::alternativeCount++,
                                  {turned(side, HalfTurn), point.x, point.y, point.height});
    }
}

}  // namespace

void Characters::createCharacters() {
    characters = Records<Entity>(CharacterCount);
    for (int8_t id = 0; Entity & character : characters) character.id = id++;
    Game::sprites = Records<Sprite>(Game::SpriteCount);

    Sprite& light = Game::sprites[Game::LampLightSprite];
    light.frame = Tables::LampLightFrame;
    light.width = LampPictures::lightWidth / Sprite::UnitWidth;
    light.height = LampPictures::lightHeight;
    light.rotatedU = light.rotatedV = Sprite::BehindNothing;

    Doors::createDoors();
    Doors::setDoorSprites();
    Objects::createObjects(FirstObjectId, Game::sprites);
}

void Characters::select(Entity& entity) {
    current = &entity;
    currentSprite = &Game::spriteOf(entity);
}

void Characters::updateCharacter() {
    Entity& self = *current;
    planThisTick = true;
    switch (self.who()) {
    case Who::Friar: return updateFriar(self);
    case Who::Novice: updateNovice(self); return ExploredMap::markVisited(self);
    default: return updateScripted(self);
    }
}

void Characters::advanceCharacter() {
    Entity& self = *current;
    Game::markIfInArea(Game::Vacant);
    if (self.who() == Who::Librarian && Librarian::spriteRefresh == 1) {
        Game::updateCurrentSprite();
    } else if (self.waitCounter > 0) {
        --self.waitCounter;
    } else if (self.isBetweenSteps()) {
        takeCommand(self);
    } else {
        Game::advancePhase();
    }
    Game::markIfInArea(self.occupancy);
}

void Characters::planRoute() {
    Entity& self = *current;
    if (!self.commandsEnded) {
        if (Game::spriteUpdated) {
            self.blockedCount = 0;
        } else {
            Game::clearCommands();
            ++self.blockedCount;
        }
        return;
    }
    if (!planThisTick) return;

    Game::alternativeCount = Game::alternativeIndex = 0;
    if (const Entity* target = entityAt(self.destination)) {
        listApproaches(*target);
    } else {
        Game::alternatives.setRow(Game::alternativeCount++, checkedDeref(self.places).row(self.destination));
    }
    if (Game::alternativeCount == 0) return;

    Entity::placeCharacter(routeTarget, Game::alternatives.row(0));
    const RouteResult result = Game::pathToCharacter(routeTarget);
    Game::selectMainArea();
    if (result == RouteResult::Arrived) self.reached = self.destination;
    if (result == RouteResult::NoRoute) ++self.blockedCount;
}

bool Characters::playerInSight() {
    const Entity& watcher = *current;
    if (Game::floorBase(watcher.height) != Game::floorBase(friar().height)) return false;
    const SightRect sight = Game::sightRects.row(watcher.orientation);
    const int32_t x = sight.toWest + friar().x - watcher.x;
    const int32_t y = sight.toNorth + friar().y - watcher.y;
    return x >= 0 && x < sight.width && y >= 0 && y < sight.depth;
}

bool Characters::playerNear() {
    constexpr int32_t Near = 2;
    return areWithin(*current, friar(), Near);
}

bool Characters::advanceStateOnArrival() {
    if (!current->hasArrived()) return false;
    ++current->state;
    return true;
}
