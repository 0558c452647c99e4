/*
 * Keeps the view on the screen of the followed character and paints that screen from layered
 * tiles. followScreen takes up position, camera and sprites when something has changed;
 * changeScreen goes on to copy the tiles from the room data and draw them into the room picture.
 * drawTilesOverSprite repaints, from the same copied tiles, what stands in front of a sprite.
 * Tiles are painted through Game::graphics within the clip kept in Game, so clipTiles has to come
 * before drawTile.
 */
#include "game/engine/view.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/engine/game.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "presentation/drawing.h"
#include "presentation/overlays/halos.h"

namespace {

constexpr int32_t BackgroundTile = 0;

/// A layer with a key beyond these never starts a redraw, though it is drawn over one that has.
constexpr int32_t LastKeyU = 127;
constexpr int32_t LastKeyV = 252;

using MapFormat::firstLayerOf;

/// Good until the next call. Null when the sheet has no such tile.
JImage* tintedTile(int32_t tile) {
    static JImage picture(View::TileWidth, View::TileHeight, JImage::WithAlpha);
    const JImage& sheet = checkedDeref(View::tileSheet);
    const int32_t left = MapFormat::tileSheetX(tile);
    const int32_t top = MapFormat::tileSheetY(tile);
    if (left + picture.width > sheet.width || top + picture.height > sheet.height) return nullptr;

    picture.drawnInto = true;  // Or the renderer would remember where the last tile was clear.
    for (ptrdiff_t row = 0; row < View::TileHeight; ++row) {
        const uint32_t* plain = sheet.pixels + (top + row) * sheet.width + left;
        std::transform(plain, plain + View::TileWidth, picture.pixels + row * View::TileWidth,
                       [](uint32_t pixel) { return View::tileColours.pixel(pixel); });
    }
    return &picture;
}

void clipTiles(const Rect& clip) {
    Game& game = *Game::game;
    game.clipX = clip.x;
    game.clipY = clip.y;
    game.clipWidth = clip.width;
    game.clipHeight = clip.height;
}

/// Draws the first layer of a cell that is in front of the limits, and all the layers above it.
void redrawCell(int32_t column, int32_t row, int32_t uLimit, int32_t vLimit) {
    const int32_t first = firstLayerOf(column, row);
    bool covering = false;
    for (int32_t index = first; index < first + View::LayerCount; ++index) {
        View::TileLayer layer = View::screenTiles.row(index);
        if (layer.tile() == BackgroundTile) continue;
        const bool inFront = layer.keyU >= uLimit || layer.keyV >= vLimit;
        // Once one layer qualifies, the higher ones are drawn whatever their keys, since they lie
        // over it. With limits 20 and 30, layers keyed (10, 10), (25, 5) and (0, 0) leave out the
        // first and draw the other two.
        covering = covering || (inFront && layer.keyU <= LastKeyU && layer.keyV <= LastKeyV);
        if (covering) View::drawTile(column * View::TileWidth, row * View::TileHeight, layer.tile());
        // Only the low seven bits of keyU go back into the table: 200 becomes 72, and later
        // redraws test 72 until copyScreenTiles fills the table again.
        layer.keyU &= LastKeyU;
        View::screenTiles.setRow(index, layer);
    }
}

void lookUpCurrentScreen() {
    const ScreenGrid::Cell cell = View::viewCell();
    View::currentScreen = MapGrid::screenAt(cell.column, cell.row, cell.floor);
}

/// Takes up the followed character's screen; true when it is another one than before.
bool moveToFollowed() {
    const Entity& followed = *View::followed;
    auto view = std::tie(View::viewOriginX, View::viewOriginY, View::viewFloorBase);
    const std::tuple wanted(screenOrigin(followed.x), screenOrigin(followed.y),
                            Game::floorBase(followed.height));
    if (view == wanted) return false;
    view = wanted;
    lookUpCurrentScreen();
    return true;
}

void placeCharacters() {
    for (Entity& character : Game::characters) {
        Game::select(character);
        if (Game::projectCurrent() == Game::OffScreen) {
            Game::currentSprite->visible = false;
        } else {
            Game::positionSprite();
            Game::setSpriteFrame(Game::frameIndex(), Game::projDepth);
        }
        Game::markIfInArea(character.occupancy);
    }
}

}  // namespace

ScreenGrid::Cell View::viewCell() {
    return {gridLine(viewOriginX), gridLine(viewOriginY), Game::floorIndex(viewFloorBase)};
}

bool View::showsScreen(int32_t number) {
    return MapGrid::screenNumber(currentScreen) == number;
}

void View::followScreen() {
    const bool moved = moveToFollowed();
    // Evaluated apart from the test below, because a short-circuited condition would skip the
    // variant's update whenever the screen has moved.
    const bool newVariant = Sprite::updatePositionVariant(*followed);
    if (!moved && !newVariant) return;

    screenChanged = true;
    Game::sprites[Game::LampLightSprite].visible = false;
    // Needed when only the variant is new, as moveToFollowed looks the screen up only after a
    // move.
    lookUpCurrentScreen();
    screenLit = MapGrid::isScreenLit();
    Game::select(*followed);
    Game::loadScreenHeights();
    // Must be set before the sprites are placed: projectCurrent rotates by it.
    cameraOrientation = static_cast<Orientation>(ScreenGrid::cameraOf(viewCell()));
    Doors::placeDoorSprites();
    Game::placeObjectSprites();
    placeCharacters();
}

void View::changeScreen() {
    const KeepCurrent keep;
    do {
        followScreen();
        // On a repeat the loop's condition has already taken up the new variant, so followScreen
        // may return early without looking the screen up.
        lookUpCurrentScreen();
        copyScreenTiles();
        drawScreen();
    } while (Sprite::updatePositionVariant(*followed));
}

void View::copyScreenTiles() {
    const Bytes& rooms = *Game::game->roomsData;
    // Each screen is a block of screenTiles.length bytes, so the quotient is the number of whole
    // screens, and screen 3 begins at three times that length.
    checkIndex(currentScreen, rooms.length / screenTiles.length);
    std::copy_n(&rooms[currentScreen * screenTiles.length], screenTiles.length, screenTiles.begin());
}

void View::clearScreenTiles() {
    screenTiles.fill(0);
    clearView();
}

void View::clearView() {
    clear(*Game::graphics, WholeView);
}

void View::drawScreen() {
    // drawTile paints into whatever Game::graphics points at; that is the room picture until the
    // end of this method.
    JGraphics* const previous = std::exchange(Game::graphics, roomGraphics.get());
    Halos::clearLights();
    clipTiles(WholePicture);
    for (int32_t row = 0; row < TileRows; ++row) {
        for (int32_t column = 0; column < TileColumns; ++column) {
            drawTile(column * TileWidth, row * TileHeight, BackgroundTile);
            for (int32_t layer = 0; layer < LayerCount; ++layer) {
                const int32_t tile = screenTiles.row(firstLayerOf(column, row) + layer).tile();
                if (tile != BackgroundTile) drawTile(column * TileWidth, row * TileHeight, tile);
                Halos::addTileLight(column, row, tile);
            }
        }
    }
    Game::graphics = previous;
}

void View::drawTile(int32_t x, int32_t y, int32_t tile) {
    const Game& game = *Game::game;
    JGraphics& graphics = *Game::graphics;
    // setClip replaces the old clip and clipRect narrows it; in the other order the limits from
    // clipTiles would be lost.
    graphics.setClip(x, y, TileWidth, TileHeight);
    graphics.clipRect(game.clipX, game.clipY, game.clipWidth, game.clipHeight);
    graphics.drawImage(tintedTile(tile), x, y);
}

void View::drawTilesOverSprite(const Sprite& sprite, int32_t uLimit, int32_t vLimit) {
    constexpr int32_t HaloOverhang = 12;
    constexpr int32_t WidestClipped = 32;

    Rect clip{sprite.left(), sprite.top(), sprite.width * Sprite::UnitWidth, sprite.height};
    int32_t columns = sprite.redrawWidth * Sprite::UnitWidth / TileWidth;
    const int32_t rows = sprite.redrawHeight / TileHeight;
    // The halo reaches 12 pixels past one side: a clip from 100 to 124 then runs from 100 to 136
    // or, mirrored, from 88 to 124. Lowering overlapCellX changes the shared field, so it has to
    // be set anew before each call.
    if (Game::game->haloDrawn) {
        ++columns;
        clip.width += HaloOverhang;
        if (Game::spriteOf(novice()).mirrored) {
            clip.x -= HaloOverhang;
            --overlapCellX;
        }
    }
    clipTiles(clip.width > WidestClipped ? WholePicture : clip);

    // The ends are taken from the unclamped start, so a sprite that begins at column -1 and spans
    // 3 redraws columns 0 and 1.
    const int32_t endColumn = std::min(overlapCellX + columns, TileColumns);
    const int32_t endRow = std::min(overlapCellY + rows, TileRows);
    for (int32_t row = std::max(overlapCellY, 0); row < endRow; ++row) {
        for (int32_t column = std::max(overlapCellX, 0); column < endColumn; ++column) {
            redrawCell(column, row, uLimit, vLimit);
        }
    }
}
