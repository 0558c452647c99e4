/*
 * Sets sprite fields by key and picks the screen variant that fits where an entity stands. The
 * variant follows from the sprite's position as the camera sees it, and goes into the map grid
 * only when the viewed cell holds a different one.
 */
#include "game/world/sprite.h"

#include "game/engine/game.h"
#include "game/engine/projection.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"

bool J_s::setField(const char* key, int32_t value) {
    // clang-format off
    return setByKey(key, value, {
        {"b", visible}, {"c", changed}, {"d", depth}, {"e", x}, {"f", y}, {"g", hideRequested}, {"h", width},
        {"i", height}, {"j", frame}, {"k", redrawX}, {"l", redrawY}, {"m", redrawWidth}, {"n", redrawHeight},
        {"o", rotatedU}, {"p", rotatedV}, {"q", offsetX}, {"r", offsetY}, {"s", mirrored}});
    // clang-format on
}

int32_t J_s::areaPart(const Entity& entity) {
    constexpr int32_t Middle = Projection::Span / 2;
    const Sprite& sprite = Game::spriteOf(entity);
    // Each axis adds one from its middle onwards. Far on one axis and near on the other gives 1,
    // so both side corners count as the middle part.
    return (sprite.rotatedU >= Middle ? 1 : 0) + (sprite.rotatedV >= Middle ? 1 : 0);
}

bool J_s::updatePositionVariant(const Entity& entity) {
    if (!MapGrid::hasPositionVariant(Game::currentScreen)) return false;
    const int32_t wanted = areaPart(entity);
    const ScreenGrid::Cell view = Game::viewCell();
    const int32_t cell = MapGrid::getCell(view.column, view.row, view.floor);
    // Leaving here when the variant already fits keeps true for a real change.
    if (MapGrid::variantOf(cell) == wanted) return false;
    MapGrid::setScreenVariant(MapGrid::numberInCell(cell), wanted);
    return true;
}
