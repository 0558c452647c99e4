#pragma once

#include <cstdint>
#include <memory>

#include "game/engine/map_format.h"
#include "game/world/entity.h"
#include "game/world/screen_grid.h"
#include "game/world/sprite.h"
#include "game/world/tint.h"
#include "rt/graphics.h"

/// The part of the picture above the scoreboard, in pixels.
constexpr int32_t ViewWidth = 320;
constexpr int32_t ViewHeight = 176;

/// The screen on show: where it lies, and its picture, made of tiles in three layers.
struct View {
    static constexpr int32_t TileWidth = MapFormat::TileWidth;
    static constexpr int32_t TileHeight = MapFormat::TileHeight;
    static constexpr int32_t TileColumns = MapFormat::TileColumns;
    static constexpr int32_t TileRows = MapFormat::TileRows;
    static_assert(TileColumns * TileWidth == ViewWidth && TileRows * TileHeight == ViewHeight);
    static constexpr int32_t LayerCount = MapFormat::LayersPerCell;

    using TileLayer = MapFormat::TileLayer;
    static constexpr int32_t LayersPerScreen = MapFormat::LayersPerScreen;

    static inline int32_t viewOriginX = 0;
    static inline int32_t viewOriginY = 0;
    static inline int32_t viewFloorBase = 0;
    static inline int32_t currentScreen = 0;  ///< A screen index.
    static inline Orientation cameraOrientation = East;
    static inline bool screenChanged = false;  ///< The room picture has yet to be rebuilt.
    static inline bool screenLit = false;

    static inline Entity* followed = nullptr;
    static inline int32_t cameraDelay = 0;  ///< Steps since the camera was last held where it is.

    static inline Table<TileLayer, signed char> screenTiles;
    static inline std::unique_ptr<JImage> roomImage;
    static inline std::unique_ptr<JGraphics> roomGraphics;
    /// Too large to be decoded and kept in every tint: each tile is recoloured as it is drawn.
    static inline JImage* tileSheet = nullptr;
    static inline Recolouring tileColours;

    /// The first cell under the sprite that is being drawn.
    static inline int32_t overlapCellX = 0;
    static inline int32_t overlapCellY = 0;

    static ScreenGrid::Cell viewCell();
    /// Whether the view shows that screen, in any of its variants.
    static bool showsScreen(int32_t number);
    /// Makes the next step treat the view as having moved, and so rebuild it.
    static void invalidateView() { viewOriginX = viewOriginY = -1; }

    /// Moves the view to the screen of the followed character.
    static void followScreen();
    /// The same, and redraws the room at once: for when the story has changed the map.
    static void changeScreen();

    static void copyScreenTiles();
    static void clearScreenTiles();
    static void clearView();
    static void drawScreen();
    static void drawTile(int32_t x, int32_t y, int32_t tile);
    /// Draws the scenery that stands in front of a sprite once more, over it.
    static void drawTilesOverSprite(const Sprite& sprite, int32_t uLimit, int32_t vLimit);
};
