#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "game/world/sprite.h"

/// The seventeen characters, and what each of them does in a game step.
struct Characters {
    static inline Records<Entity> characters;

    /// The entity that the engine's operations work on, and its sprite.
    static inline Entity* current = nullptr;
    static inline Sprite* currentSprite = nullptr;

    /// A script clears this to keep its character from looking for a way in this step.
    static inline bool planThisTick = false;
    /// Drawn anew on each update of the novice, for whichever script wants it.
    static inline int32_t randomValue = 0;
    /// Holds all but the friar and the novice still.
    static inline bool npcFreeze = false;

    /// Stands where the route being planned is to end.
    static inline Entity routeTarget;
    static inline Orientation targetOrientation = East;

    static void createCharacters();
    /// Makes an entity and its sprite the current ones.
    static void select(Entity& entity);

    static void updateCharacter();
    /// One tick of the walk; on every fourth, the next command.
    static void advanceCharacter();
    /// Looks for a way to the destination once the commands have run out.
    static void planRoute();

    /// Walls hide nobody.
    static bool playerInSight();
    static bool playerNear();
    /// Moves the script on to its next state if the character has arrived.
    static bool advanceStateOnArrival();
};

/// Puts `Characters::current` and its sprite back as they were when it goes out of scope.
class KeepCurrent {
public:
    KeepCurrent() = default;
    KeepCurrent(const KeepCurrent&) = delete;
    KeepCurrent& operator=(const KeepCurrent&) = delete;
    ~KeepCurrent() {
        Characters::current = entity;
        Characters::currentSprite = sprite;
    }

private:
    Entity* entity = Characters::current;
    Sprite* sprite = Characters::currentSprite;
};

inline Entity& character(Who who) {
    return Characters::characters[numberOf(who)];
}

inline Entity& friar() {
    return character(Who::Friar);
}

inline Entity& novice() {
    return character(Who::Novice);
}
