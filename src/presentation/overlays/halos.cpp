/*
 * Paints flickering glows and two corner icons over the view. Light points go into a table of
 * eight slots, by tile number or by position, and `drawLightHalos` walks that table when candles
 * glow. `loadImages` must run before any drawing, as the size of a halo cell is worked out there.
 * Flicker and sleep animation both run off `Game::paintCounter`, which the halo loop also changes.
 */
#include "presentation/overlays/halos.h"

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/world/camera.h"
#include "presentation/drawing.h"
#include "presentation/screens/pause_menu.h"

namespace {

constexpr int32_t SlotCount = 8;

/// A tile that shows a flame, and where that is from the tile's corner.
struct Flame {
    int32_t tile, dx, dy;
};
constexpr Flame Flames[] = {{1921, 14, 0}, {1957, 8, -8}, {2925, 8, -8},
                            {2959, 8, -8}, {2943, 8, 4},  {3168, 0, -8}};

enum HaloColumn : int32_t { CandleHalo = 0, LampHalo = 1 };

/// The bit of `Game::paintCounter` that gives the phase of the flicker.
constexpr int32_t FlickerBit = 2;

void drawGlow(JGraphics& graphics, HaloColumn column, int32_t x, int32_t y) {
    const int32_t width = Halos::haloCellWidth;
    const int32_t height = Halos::haloCellHeight;
    // Counter values 0 and 1 pick the upper row, 2 and 3 the lower, and so on in turn.
    const int32_t row = (Game::paintCounter & FlickerBit) != 0 ? 1 : 0;
    const Translucent translucent(graphics, 0.5F);
    drawCell(graphics, Halos::haloImage, column, row, {x - width / 2, y - height / 2, width, height});
}

/// By night, and where no daylight comes.
bool candlesGlow() {
    return Clock::isAfterDark() || Game::currentScreen == Screen::Ossuary ||
           Game::currentScreen == Screen::OssuaryStair || Game::showsScreen(Screen::HiddenRoom);
}

}  // namespace

void J_h::classInit() {
    lightSlots = Table<Light>(SlotCount);
    // Runs forward and then back, so frames 0 and 3 are each held for two steps.
    sleepFrameOrder = {0, 1, 2, 3, 3, 2, 1, 0};
    sleepEnabled = true;
}

void J_h::loadImages() {
    haloImage = loadImage(u"luzVela.png");
    haloCellWidth = widthOf(haloImage) / 2;
    haloCellHeight = heightOf(haloImage) / 2;
    sleepImage = loadImage(u"sleep.png");
    cameraImage = loadImage(u"cam.png");
}

void J_h::addTileLight(int32_t column, int32_t row, int32_t tile) {
    for (const Flame& flame : Flames) {
        // Tiles that are not in `Flames` add nothing. Tile 1957 puts its light 8 pixels right of
        // the tile's corner and 8 above it.
        if (flame.tile != tile) continue;
        addLightSource(column * View::TileWidth + flame.dx, row * View::TileHeight + flame.dy);
    }
}

void J_h::addLightSource(int32_t x, int32_t y) {
    for (int32_t slot = 0; slot < SlotCount; ++slot) {
        if (lightSlots.row(slot).x == 0) return lightSlots.setRow(slot, {x, y});
    }
}

void J_h::drawLightHalos(JGraphics& graphics) {
    if (!Game::screenLit || !candlesGlow()) return;
    for (const Light light : lightSlots.rows()) {
        if (light.x == 0) continue;
        drawGlow(graphics, CandleHalo, light.x, light.y);
        // The next candle flickers the other way.
        Game::paintCounter ^= FlickerBit;
    }
}

void J_h::drawHalo(int32_t x, int32_t y, JGraphics& graphics) {
    drawGlow(graphics, LampHalo, x, y);
}

void J_h::drawSleepAnimation(JGraphics& graphics) {
    constexpr Rect Icon{288, 8, 24, 18};
    constexpr int32_t FramesEach = 4;
    const Entity& abbot = character(Who::Abbot);
    const bool asleep = abbot.state == Abbot::Asleep && abbot.hasArrived();
    if (!asleep || !PauseMenu::showExtras || !sleepEnabled || Sprite::fireBurning) return;
    // One round takes 32 counts: at 17, 17 / 4 is step 4, which shows frame 3. The division drops
    // the bit that `drawLightHalos` flips, so the halos do not disturb this order.
    const int32_t frame = sleepFrameOrder[Game::paintCounter / FramesEach % sleepFrameOrder.length];
    drawCell(graphics, sleepImage, 0, frame, Icon);
}

void J_h::drawCameraIcon(JGraphics& graphics) {
    if (PauseMenu::showExtras) drawCameraIconNow(graphics);
}

void J_h::drawCameraIconNow(JGraphics& graphics) {
    constexpr int32_t IconX = 256;
    constexpr int32_t IconY = 8;
    const Position now = character(Camera::followedIndex).position();
    const Position next = character(Camera::chosenIndex).position();
    // There is nothing to warn of while both characters share a screen, or while the player has no
    // control.
    if (onSameScreen(now, next) || !Friar::playerHasControl) return;
    clipTo(graphics, WholePicture);
    graphics.drawImage(cameraImage, IconX, IconY);
}

void J_h::drawDarkRoomOverlays(JGraphics& graphics) {
    drawLightHalos(graphics);
    drawSleepAnimation(graphics);
    drawCameraIcon(graphics);
}
