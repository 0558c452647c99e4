#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "game/world/sprite.h"

/// Where in the view each entity shows. The operations work on `Game::current` and `Game::currentSprite`.
struct SpritePlacement {
    static constexpr int32_t SpriteCount = 55;
    static constexpr int32_t LampLightSprite = 54;
    static constexpr int32_t OffScreen = -1;

    /// By entity id, and last the light of the lamp.
    static inline Records<Sprite> sprites;

    /// The result of the last projection, in the units of a sprite.
    static inline int32_t projX = 0;
    static inline int32_t projY = 0;
    static inline int32_t projDepth = 0;
    /// Set whenever a character has moved or turned.
    static inline bool spriteUpdated = false;

    static Sprite& spriteOf(const Entity& entity) { return sprites[entity.id]; }

    /// The depth, or `OffScreen`.
    static int32_t projectCurrent();
    static Orientation relativeOrientation(Orientation orientation);

    /// The entry of the character's frame table for his orientation and phase.
    static int32_t frameIndex();
    static void positionSprite();
    static void setSpriteFrame(int32_t index, int32_t depth);
    static void updateCurrentSprite();
    static void placeObjectSprites();
};
