#pragma once

#include <cstdint>

#include "rt/object.h"

struct J_b;
using Entity = J_b;

/// Where and how an entity shows in the view.
struct J_s : JObj {
    /// Pixels in one unit of `x` and `width`.
    static constexpr int32_t UnitWidth = 4;
    /// `y` counts from this many pixels above the view.
    static constexpr int32_t TopMargin = 32;

    bool visible = false;
    bool changed = false;
    bool hideRequested = false;  ///< Becomes invisible when it is next drawn.
    bool mirrored = false;
    int32_t frame = 0;  ///< A row of `Tables::frameRects`.
    int32_t depth = 0;  ///< Greater is nearer.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t offsetX = 0;  ///< In pixels.
    int32_t offsetY = 0;

    /// The sprite's rectangle widened to whole tiles, in the units of `x` and `y`.
    int32_t redrawX = 0;
    int32_t redrawY = 0;
    int32_t redrawWidth = 0;
    int32_t redrawHeight = 0;

    /// The entity's position as the camera sees it, to be compared with the depth keys of the scenery.
    /// `BehindNothing` in both puts a sprite in front of all scenery.
    static constexpr int32_t BehindNothing = 254;
    int32_t rotatedU = 0;
    int32_t rotatedV = 0;

    /// The top left corner in the view, in pixels.
    int32_t left() const { return x * UnitWidth + offsetX; }
    int32_t top() const { return y + offsetY - TopMargin; }

    /// For a sprite that has just been placed in the view. Cancels a pending hide.
    void show(int32_t atDepth) {
        depth = atDepth;
        visible = changed = true;
        hideRequested = false;
    }

    bool setField(const char* key, int32_t value) override;

    static inline bool fireBurning = false;

    static void classInit() {}
    static bool isFireBurning() { return fireBurning; }
    static void startFire() { fireBurning = true; }

    /// 0, 1 or 2 as the entity stands in the far, the middle or the near part of the view.
    static int32_t areaPart(const Entity& entity);
    /// Shows a library screen in the variant for where `entity` stands; true when that changed it.
    static bool updatePositionVariant(const Entity& entity);
};
using Sprite = J_s;
