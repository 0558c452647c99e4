/*
 * Records which cells of the grid have been seen, and paints the map of the viewer's floor.
 * `resetVisited` gives the flags their number, so it must come before marking, loading or saving.
 * Painting wipes the picture, lays down the parchment, uncovers the plan one visited cell at a
 * time through the clip, and sets the markers last.
 */
#include "presentation/screens/explored_map.h"

#include "game/engine/game.h"
#include "game/world/objects.h"
#include "presentation/drawing.h"

namespace {

constexpr int32_t LibraryFloor = Game::floorIndex(TopFloorBase);

/// How a floor lies on the parchment, in pixels from its corner.
struct Layout {
    int32_t scale;  ///< Pixels to a world unit.
    int32_t planX;
    int32_t markerX, markerY;
};

/// The upper floors are small, and drawn twice as large.
constexpr Layout layoutOf(int32_t floor) {
    return floor == 0 ? Layout{1, -8, -9, -7} : Layout{2, -20, -22, -40};
}

/// The parchment's ragged edge would not hide all that was drawn for another floor.
void erase(JGraphics& graphics) {
    constexpr uint32_t Transparent = 0;
    // `Source` replaces pixels. Under `SourceOver` a transparent fill would change nothing, so the
    // usual rule is put back only afterwards.
    graphics.compositeRule = JGraphics::Source;
    clear(graphics, WholePicture, Transparent);
    graphics.compositeRule = JGraphics::SourceOver;
}

/// Shows the plan in one cell, and a little beyond it.
void reveal(JGraphics& graphics, const ScreenGrid::Cell& cell) {
    constexpr int32_t PlanPitch = 256;
    constexpr int32_t PlanY = -6;
    constexpr int32_t Margin = 2;
    const Layout layout = layoutOf(cell.floor);
    const int32_t size = ScreenGrid::ScreenSize * layout.scale;
    const int32_t left = ExploredMap::mapX + layout.planX;
    const int32_t top = ExploredMap::mapY + PlanY;
    graphics.setClip(left + cell.column * size - Margin, top + cell.row * size - Margin, size + 2 * Margin,
                     size + 2 * Margin);
    // The floors' plans lie side by side, 256 pixels apart. For floor 1 the whole image moves 256
    // to the left, and the clip hides all but the one cell.
    graphics.drawImage(ExploredMap::floorPlans, left - cell.floor * PlanPitch, top);
}

}  // namespace

void J_u::loadImages() {
    parchmentImage = loadImage(u"pergamino_mapa.png");
    floorPlans = loadImage(u"mapas.png");
    if (parchmentImage == nullptr) return;
    mapX = (PictureWidth - parchmentImage->width) / 2;
    mapY = (PictureHeight - parchmentImage->height) / 2;
}

void J_u::resetVisited() {
    visited = JArr<bool>(ScreenGrid::CellCount);
}

bool J_u::hasMaterials() {
    return Objects::holdsObjects(Who::Novice, Item::MapMaterials);
}

void J_u::markVisited(const Entity& character) {
    const int32_t floor = Game::floorOf(character.height);
    if (!hasMaterials()) return;
    // In the library the friar needs the compass as well as the novice's materials.
    if (floor == LibraryFloor && !friar().carried.has(Item::Compass)) return;
    const int32_t column = character.x / ScreenGrid::ScreenSize;
    const int32_t row = character.y / ScreenGrid::ScreenSize;
    // The upper floors count their rows from one screen further down, so world row 1 is stored
    // there as row 0.
    visited[ScreenGrid::indexOf({column, floor == 0 ? row : row - 1, floor})] = true;
}

void J_u::paintExploredMap(const Entity& viewer, JGraphics& graphics) {
    const int32_t floor = Game::floorOf(viewer.height);
    erase(graphics);
    graphics.drawImage(parchmentImage, mapX, mapY);
    for (int32_t index = 0; index < visited.length; ++index) {
        const ScreenGrid::Cell cell = ScreenGrid::cellAtIndex(index);
        if (visited[index] && cell.floor == floor) reveal(graphics, cell);
    }
    drawMarker(viewer, floor, graphics, colorRed);
    // Drawn second, so the novice's marker covers the viewer's where they meet.
    drawMarker(novice(), floor, graphics, colorBlue);
}

void J_u::drawMarker(const Entity& character, int32_t floor, JGraphics& graphics, uint32_t colour) {
    // Someone on another floor gets no marker.
    if (Game::floorOf(character.height) != floor) return;
    const Layout layout = layoutOf(floor);
    const int32_t x = mapX + layout.markerX + character.x * layout.scale;
    const int32_t y = mapY + layout.markerY + character.y * layout.scale;
    // `reveal` leaves the clip on its last cell, which could cut the marker off.
    clipTo(graphics, WholePicture);
    fill(graphics, {x, y, 2 * layout.scale, 2 * layout.scale}, colorBlack | colour);
}

void J_u::saveVisited(JDataOutputStream& out) {
    printingExceptions([&] {
        // Writes bare flags in index order, without a count. `loadVisited` reads as many as
        // `visited` holds, so both need the same `ScreenGrid::CellCount`.
        for (const bool seen : visited) out.writeBoolean(seen);
    });
}

void J_u::loadVisited(JDataInputStream& in) {
    printingExceptions([&] {
        for (bool& seen : visited) seen = in.readBoolean();
    });
}
