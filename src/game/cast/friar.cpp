/*
 * Runs the player's character for one step: his hood, the dark, the fumes, and then the choice of
 * who moves him. Scenes take him over through takeControlFromPlayer or sendFriarTo, and
 * playHisPart acts out the mode they set until giveControlToPlayer ends it. The countdown in the
 * dark is kept in Clock, while the fumes and the control of him are static members that scenes and
 * steps share.
 */
#include "game/cast/friar.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/doors.h"

namespace {

/// The friar and the novice have rows of the sprite sheet with their hoods up.
constexpr int32_t HoodedRow = 18;

/// Ticks in the fumes until he is dizzy.
constexpr int32_t FumesTolerance = 100;
constexpr int32_t FumesHeight = 23;

/// Failed attempts after which the player may help a friar who is being walked.
constexpr int32_t Stuck = 20;
constexpr int32_t TicksOfHelp = 4;

bool onTopFloor(const Entity& self) {
    return Game::floorBase(self.height) == TopFloorBase;
}

void dressForTheHour(Entity& self) {
    // The novice gets his row here too, so both hoods follow the friar's floor and not the
    // novice's.
    self.spriteRow = novice().spriteRow = Clock::isAfterDark() && !onTopFloor(self) ? HoodedRow : 0;
}

void stumbleInTheDark() {
    if (Game::screenLit) {
        Clock::darkCountdown = 0;
    } else if (--Clock::darkCountdown == 1) {
        // The count stops at 1 because 0 means that none is running. A count set to 10 ends the
        // game on the ninth dark call.
        Game::gameOver = true;
        Dialogue::forceSay(Phrase::LostInTheDark);
    }
}

void mindTheDark(Entity& self) {
    // Once the countdown has begun, this path looks only for a lit screen to stop it; leaving the
    // top floor is not enough by itself.
    if (Clock::darkCountdown > 0) return stumbleInTheDark();
    if (!onTopFloor(self) || Game::screenLit) {
        Clock::darkCountdown = 0;
        Clock::lampLit = false;
        return;
    }
    self.destination = Destination::ToFriar;
    if (novice().carried.has(Item::Lamp)) {
        Clock::lampLit = true;
    } else {
        Dialogue::forceSay(Phrase::WeNeedALamp);
        Clock::darkCountdown = Clock::DarkTime;
    }
}

// In the fumes the count climbs by one a call to 100, when he turns dizzy, and then to 101, where
// it is held, so the warning is not repeated while he stays.
void breathe(const Entity& self) {
    const bool inFumes =
        self.height >= FumesHeight && self.x < KeepEastWall && !self.carried.has(Item::Cloth);
    if (!inFumes) {
        // Recovery is twice as fast: from 101 he needs 51 calls. His controls stay reversed until
        // the count is back at 0, so a short breath outside does not cure him.
        Friar::fumesCounter = std::max(Friar::fumesCounter - 2, 0);
        if (Friar::fumesCounter == 0 && Friar::controlsReversed) {
            Dialogue::say(Phrase::FeelingBetter);
            Friar::controlsReversed = false;
        }
    } else if (Friar::fumesCounter <= FumesTolerance && ++Friar::fumesCounter == FumesTolerance) {
        Dialogue::say(Phrase::Dizzy);
        Story::setEventFlag(Flag::BreathedFumes);
        Friar::controlsReversed = true;
    }
}

void face(Entity& self, const Entity& other) {
    // A difference in x wins over one in y: from (12, 9) he looks West at someone at (10, 5). On
    // the same spot he keeps his direction.
    if (other.x != self.x) {
        self.orientation = other.x < self.x ? West : East;
    } else if (other.y != self.y) {
        self.orientation = other.y < self.y ? North : South;
    }
    Game::updateCurrentSprite();
}

void playHisPart(Entity& self) {
    if (self.mode == Friar::Walking) {
        // The destination may have been changed by mindTheDark earlier in this step, so the
        // scene's target is put back.
        self.destination = Friar::walkTarget;
    } else if (self.mode == Friar::Standing) {
        Game::planThisTick = false;
        const Entity* other = Friar::followedCharacter;
        if (other != nullptr && self.hasArrived() && other->hasArrived()) face(self, *other);
    }
}

}  // namespace

void J_pb_i::classInit() {
    places = makePlaces({
        {FriarPlace::Jar, {South, 167, 161, 0}},
        {FriarPlace::WorkshopShelves, {South, 83, 189, 0}},
        {FriarPlace::WorkshopTable, {West, 87, 185, 0}},
        {FriarPlace::Cell, {West, 169, 23, 2}},
        {FriarPlace::RefectoryDoor, {North, 38, 84, 2}},
        {FriarPlace::Kitchen, {North, 72, 70, 2}},
        {FriarPlace::IlluminatorsDesk, {North, 71, 38, 15}},
        {FriarPlace::WhereTheNoiseWas, {North, 75, 42, 15}},
        {FriarPlace::QuillardsDesk, {North, 79, 69, 15}},
        {FriarPlace::OssuaryPassage, {East, 98, 42, 0}},
        {FriarPlace::Bath, {East, 69, 161, 4}},
        {FriarPlace::Garden, {East, 100, 187, 0}},
        {FriarPlace::Trial, {North, 191, 125, 2}},
        {FriarPlace::RelicHall, {North, 120, 73, 4}},
        {FriarPlace::Arrest, {West, 87, 189, 0}},
        {FriarPlace::HiddenRoom, {South, 20, 103, 24}},
        {FriarPlace::OutOfTheFire, {North, 30, 52, 24}},
        {FriarPlace::KeepPorch, {North, 56, 105, 2}},
        {FriarPlace::FireRoom, {West, 20, 34, 24}},
        {FriarPlace::Church, {East, 131, 71, 2}},
    });
}

void J_pb_i::placeAtStart(Entity& self) {
    Entity::placeCharacter(self, AtTheGate);
    self.places = &places;
    self.frameTable = &Tables::friarFrames;
    self.doorMask = Doors::FriarsPasses;
    self.carried = Item::Lenses;
    self.wanted = {Item::Gloves,       Item::Lenses,        Item::AbbotsKey, Item::WorkshopKey,
                   Item::CellarersKey, Item::MagneticStone, Item::Compass,   Item::BrokenFrame,
                   Item::Bottle,       Item::Water,         Item::Diamond};
    giveControlToPlayer();
    autoWalkOff = controlsReversed = false;
    slideCounter = fumesCounter = 0;
    scriptedDy = Sinking;
}

void J_pb_i::think(Entity& self) {
    dressForTheHour(self);
    if (!Game::gameOver) mindTheDark(self);
    breathe(self);
    if (autoWalkOff) return;

    // The burst is refilled to 4 for as long as he is stuck. When the block clears, the player
    // steers for four more calls, and then the scene resumes.
    if (self.blockedCount > Stuck) {
        inputBurst = TicksOfHelp;
    } else if (inputBurst > 0) {
        --inputBurst;
    } else if (!playerHasControl) {
        return playHisPart(self);
    }
    playerInput();
}

void J_pb_i::giveControlToPlayer() {
    playerHasControl = true;
    followedCharacter = nullptr;
}

void J_pb_i::takeControlFromPlayer(Mode mode) {
    // Commands are cleared only as control changes hands. A scene may call this on each of its
    // steps, and clearing every time would wipe out a walk in progress.
    if (playerHasControl) Game::clearCommandsOf(Who::Friar);
    playerHasControl = false;
    friar().mode = mode;
}

void J_pb_i::sendFriarTo(int32_t destination) {
    walkTarget = friar().destination = destination;
    takeControlFromPlayer(Walking);
}

bool J_pb_i::isFriarInZone() {
    return isInKeep(friar().position());
}
