#pragma once

#include <cstdint>
#include <tuple>

#include "game/world/entity_services.h"
#include "game/world/ids.h"
#include "game/world/place.h"
#include "game/world/tables.h"
#include "rt/array.h"

using Places = Table<Place>;

/// Anything that stands in the monastery: a character, a door or an object.
struct J_b : JObj, ScreenFade, TintedImages, LampPictures, HourEvents, SlotReader {
    static constexpr int32_t CommandCapacity = 48;

    int8_t id = 0;  ///< Also the index of the sprite.
    Orientation orientation = East;
    int32_t x = 0;
    int32_t y = 0;
    int32_t height = 0;
    bool mirrored = false;

    // A character's walk.
    int32_t phase = 0;  ///< 0..7 through two steps. Commands are taken at 2 and 6.
    bool goingDown = false;
    bool onSlope = false;
    bool turnedOnSlope = false;  ///< Faces across the slope.
    int32_t occupancy = 0;       ///< What he writes into the cells that he stands on.
    int32_t blockedCount = 0;    ///< Attempts to move or to find a route that have failed in a row.
    int32_t waitCounter = 0;     ///< Steps to stand still after bumping into someone.

    // His movement commands, a stream of bits.
    Bytes commands = Bytes(CommandCapacity);
    int32_t commandIndex = 0;
    int32_t commandBit = 0;
    int8_t commandByte = 0;
    bool commandsEnded = false;

    // His picture.
    FrameTable* frameTable = nullptr;
    int32_t spriteRow = 0;
    int32_t spriteOffsetX = 0;
    int32_t spriteOffsetY = 0;

    // His script.
    bool present = false;
    int32_t state = 0;
    int32_t mode = 0;  ///< A second word of state, for the scripts that need one.
    Places* places = nullptr;
    int32_t destination = 0;       ///< One of `places`, or a `Destination`.
    int32_t savedDestination = 0;  ///< To go back to after a detour or a talk.
    int32_t reached = 0;           ///< The destination at which he arrived last.
    int32_t detourCountdown = 0;
    int32_t routePosition = 0;
    int32_t routeWait = 0;
    bool talking = false;
    int32_t reserved = 0;  ///< Saved, but read by nothing.

    // What he has and may do.
    Items carried;
    Items wanted;  ///< What he picks up when he stands before it.
    int32_t pickupCountdown = 0;
    bool mayTakeHeld = false;
    Passes doorMask;
    Passes extraDoorMask;  ///< Passes that hold even while `Game::doorAccess` denies them.

    // An object.
    bool handled = false;  ///< Already taken in this step.
    bool held = false;
    int8_t holder = 0;

    // A door.
    Passes permissionBit;
    int32_t doorKind = 0;
    bool open = false;
    bool turnsBackward = false;
    bool locked = false;  ///< Stays as it is, open or shut, whoever comes.
    bool turned = false;  ///< In this step.

    Who who() const { return static_cast<Who>(id); }
    Position position() const { return {x, y, height}; }
    void moveTo(const Position& point) { std::tie(x, y, height) = std::tie(point.x, point.y, point.height); }
    bool hasArrived() const { return reached == destination; }
    /// Only then does he take a command.
    bool isBetweenSteps() const { return (phase & 3) == 2; }

    /// The fields of an `EntityRecord`, in the order of a saved game.
    auto savedFields() {
        return std::tie(orientation, x, y, height, spriteRow, state, phase, goingDown, onSlope, turnedOnSlope,
                        mirrored, spriteOffsetX, spriteOffsetY, occupancy, mayTakeHeld, carried, wanted,
                        pickupCountdown, doorMask, reserved, extraDoorMask, destination, savedDestination,
                        reached, present, mode, routeWait, routePosition, talking, handled, held, holder,
                        permissionBit, open, turnsBackward, locked, turned);
    }

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;

    static void classInit() {}
    /// Stands a character on level ground at `place`. His commands, destination and sprite stay as they are.
    static void placeCharacter(J_b& character, const Place& place);
};
using Entity = J_b;
