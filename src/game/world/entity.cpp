/*
 * Gives access to an entity's fields by short string keys and stands a character at a place. A key
 * that matches nothing yields null from a read and false from a write.
 */
#include "game/world/entity.h"

#include "game/world/fields.h"

JObj* J_b::getField(const char* key) {
    return getByKey(key, {{"G", frameTable}, {"N", &commands}, {"S", places}});
}

// Keys are case-sensitive: "n" is the orientation, while "N" is the command array, reached through
// getField. A value is narrowed to its field, so 256 becomes 0 in a byte and true in a boolean.
bool J_b::setField(const char* key, int32_t value) {
    // clang-format off
    return setByKey(key, value, {
        {"n", orientation}, {"o", x}, {"p", y}, {"q", height}, {"r", state}, {"s", phase}, {"t", goingDown},
        {"u", onSlope}, {"v", turnedOnSlope}, {"w", mirrored}, {"x", spriteOffsetX}, {"y", spriteOffsetY},
        {"z", occupancy}, {"A", blockedCount}, {"B", mayTakeHeld}, {"C", carried}, {"D", wanted},
        {"E", pickupCountdown}, {"F", doorMask}, {"H", reserved}, {"I", spriteRow}, {"J", commandBit},
        {"K", commandsEnded}, {"L", commandByte}, {"M", commandIndex}, {"O", extraDoorMask}, {"P", destination},
        {"Q", savedDestination}, {"R", reached}, {"T", present}, {"U", mode}, {"V", id}, {"W", routeWait},
        {"X", routePosition}, {"Y", talking}, {"Z", handled}, {"aa", held}, {"ab", holder}, {"ac", permissionBit},
        {"ad", doorKind}, {"ae", open}, {"af", turnsBackward}, {"ag", locked}, {"ah", turned},
        {"ai", waitCounter}, {"aj", detourCountdown}});
    // clang-format on
}

void J_b::placeCharacter(J_b& character, const Place& place) {
    character.orientation = place.orientation;
    character.x = place.x;
    character.y = place.y;
    character.height = place.height;
    // Flags left from the old spot would describe a slope he no longer stands on.
    character.goingDown = character.onSlope = character.turnedOnSlope = false;
}
