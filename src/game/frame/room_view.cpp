/*
 * Composes the picture of the current room in the back buffer. When the screen has changed,
 * rebuildRoom chooses the light, recolours the images if the light differs and draws the room
 * picture. Each frame then lays down that picture, the visible sprites from back to front with the
 * covering tiles put back over each, and the overlays. An unlit room is painted black unless the
 * lamp is in view. Besides reading the state left by the game step, drawing also clears the
 * sprites' change marks and carries out their requests to hide.
 */
#include "game/frame/room_view.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/world/map_grid.h"
#include "presentation/audio/ambience.h"
#include "presentation/drawing.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/developer_panel.h"
#include "presentation/overlays/halos.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/overlays/view_frame.h"
#include "presentation/overlays/weather.h"
#include "presentation/screens/pause_menu.h"

namespace {

const Tint& daylight() {
    // Only the crypts as first built are this dark; another variant of one takes the light of the hour.
    if (std::ranges::find(Screen::Crypt, Game::currentScreen) != std::end(Screen::Crypt))
        return Game::tintDeep;
    if (Game::showsScreen(Screen::HiddenRoom) || Clock::isAfterDark()) return Game::tintNight;
    // Hours are compared by their order: from None on it is evening, before that day.
    return Clock::hour >= Hour::None ? Game::tintEvening : Game::tintDay;
}

Tint chooseTint() {
    // Tested before the darkness, so a fire lights even a room that is unlit. Neither fire nor
    // darkness gets the shade of the middle floor.
    if (Sprite::fireBurning) return Game::tintFire;
    if (!Game::screenLit) return Game::tintDark;
    Tint tint = daylight();
    if (Game::viewFloorBase == MiddleFloorBase) {
        for (int32_t channel = 0; channel < tint.length; ++channel) {
            // The two shades multiply: a channel of 0.8 with a factor of 0.5 becomes 0.4.
            tint[channel] *= Game::tintUpperFloor[channel];
        }
    }
    return tint;
}

void rebuildRoom() {
    // Recolouring happens only when the light differs from the one in use, so walking between
    // rooms with the same light keeps the images.
    if (Tint tint = chooseTint(); tint != TintedImages::tint) {
        // The new tint has to be stored first, because the recolouring below reads it from there.
        TintedImages::tint = std::move(tint);
        Game::tileColours = Recolouring(TintedImages::tint);
        Game::spriteSheet = TintedImages::loadTintedImage(u"sprites.png");
        // Makes drawRoomView, which tests this after rebuildRoom, redraw the scoreboard in the new
        // colours.
        Game::redrawPending = true;
    }
    Game::clearScreenTiles();
    Game::copyScreenTiles();
    Game::drawScreen();
    // The weather comes first, since the ambience is chosen from it.
    Game::game->weather->scheduleWeather();
    Game::game->ambience->updateAmbient(Game::currentScreen, *Game::game->weather);
    Game::screenChanged = false;
}

/// In the dark nothing counts as changed, and so nothing is drawn, unless the lamp is in view.
void lightTheDark() {
    constexpr int32_t InFrontOfAll = 60;
    for (Sprite& sprite : Game::sprites) sprite.changed = sprite.changed && !sprite.visible;
    // Follows the clearing of the marks, so that the light is not caught by it. The high depth
    // sorts it behind others in the list, which means it is painted over them.
    if (LampPictures::lampIsInView()) Game::sprites[Game::LampLightSprite].show(InFrontOfAll);
}

/// The indexes of the visible sprites from back to front; among equals, the lower index is in front.
std::span<const int32_t> gatherSprites() {
    Game::visibleCount = Game::changedCount = 0;
    for (int32_t index = 0; index < Game::SpriteCount; ++index) {
        if (!Game::sprites[index].visible) continue;
        Game::visibleSprites[Game::visibleCount++] = index;
        if (Game::sprites[index].changed) ++Game::changedCount;
    }
    // A view into Game::visibleSprites and not a copy, so it holds only until the next gathering.
    const std::span visible(Game::visibleSprites.data(), static_cast<size_t>(Game::visibleCount));
    // Sprites 2 and 5 at depth 10 have the keys (10, -2) and (10, -5): 5 is drawn first and 2 over
    // it.
    std::ranges::sort(visible, {},
                      [](int32_t index) { return std::pair(Game::sprites[index].depth, -index); });
    return visible;
}

/// Finds the cells under a sprite, with a little to spare on every side.
void findOverlappedCells(Sprite& sprite) {
    constexpr int32_t CellWidth = Game::TileWidth / Sprite::UnitWidth;
    constexpr int32_t CellHeight = Game::TileHeight;
    const int32_t left = sprite.x - 1;
    const int32_t top = sprite.y - 1;
    // The mask rounds down to a whole cell, also below zero, and needs a cell size that is a power
    // of two. With cells 4 wide, x = 10 and width 5, left is 9, redrawX 8 and redrawWidth (1 + 5 +
    // 4 + 1) & -4 = 8. That covers 8 to 15, the sprite with one spare unit on each side.
    sprite.redrawX = left & -CellWidth;
    sprite.redrawY = top & -CellHeight;
    sprite.redrawWidth = (left - sprite.redrawX + sprite.width + CellWidth + 1) & -CellWidth;
    sprite.redrawHeight = (top - sprite.redrawY + sprite.height + CellHeight + 1) & -CellHeight;
    // A sprite that sticks out at the left or top starts from cell 0, while its redraw rectangle
    // keeps the negative position.
    Game::overlapCellX = left < 0 ? 0 : sprite.redrawX / CellWidth;
    Game::overlapCellY = top < 0 ? 0 : (sprite.redrawY - Sprite::TopMargin) / CellHeight;
}

void drawFrame(JGraphics& graphics, const Sprite& sprite, JImage* sheet, const Rect& source) {
    // Exchanging the two source edges makes drawImageRegion flip the picture; the target stays the
    // same.
    const int32_t fromX = sprite.mirrored ? source.x + source.width : source.x;
    const int32_t toX = sprite.mirrored ? source.x : source.x + source.width;
    graphics.drawImageRegion(sheet, sprite.left(), sprite.top(), sprite.left() + source.width,
                             sprite.top() + source.height, fromX, source.y, toX, source.y + source.height);
}

/// The novice has rows of his own for the night and for holding up the lamp.
Rect novicesFrame(Rect source) {
    constexpr int32_t ByNight = 756;
    constexpr int32_t WithLamp = 612;
    constexpr int32_t ByNightWithLamp = 792;
    // For the novice any row but 0 means night. It is not a multiplier, as it is for the others in
    // drawCharacter.
    const bool byNight = novice().spriteRow != 0;
    // In an unlit room he gets the lamp rows even when the lamp is not lighting it.
    if (LampPictures::lampLightsRoom() || !Game::screenLit) {
        source.y = byNight ? ByNightWithLamp : WithLamp;
        ++source.x;
    } else if (byNight) {
        source.y = ByNight;
    }
    return source;
}

void drawCharacter(JGraphics& graphics, const Sprite& sprite, const Entity& character) {
    const bool isNovice = character.who() == Who::Novice;
    Rect source = Game::frameRects.row(sprite.frame);
    if (isNovice) {
        source = novicesFrame(source);
    } else {
        // The rows lie one frame height apart: row 2 of a frame 36 high starts 72 pixels further
        // down.
        source.y += source.height * character.spriteRow;
    }
    if (JImage* shadow = Game::shadowImage) {
        // Drawn before the character, so that he stands on it, and lined up with the bottom of his
        // frame.
        graphics.drawImage(shadow, sprite.left(), sprite.top() + source.height - shadow->height);
    }
    drawFrame(graphics, sprite, Game::spriteSheet, source);

    if (isNovice && LampPictures::lampLightsRoom()) {
        // A frame 20 wide puts the halo 16 pixels from the left; mirrored, it sits at the left
        // edge.
        const int32_t toLamp = sprite.mirrored ? 0 : source.width * 4 / 5;
        Halos::drawHalo(sprite.left() + toLamp, sprite.top() + source.height / 2, graphics);
        Game::game->haloDrawn = true;
    }
}

/// The light is a hole in the dark: all of the view that lies outside its picture turns black.
void drawLampLight(JGraphics& graphics, const Sprite& sprite) {
    const Rect light{sprite.left(), sprite.top(), LampPictures::lightWidth, LampPictures::lightHeight};
    int32_t& flicker = Game::game->lightFrame;
    const Rect source{(flicker & 1) * light.width, 0, light.width, light.height};
    // Flips between the two pictures that lie side by side, for counts 0, 1, 4 and 5 out of every
    // eight. The source was chosen above, so a flip shows at the next drawing.
    if ((Game::logicCounter & 2) == 0) flicker ^= 1;

    // With the novice behind the friar, in a room that has a position variant, the lit patch is
    // first darkened by half. The inner block ends the half opacity before the light itself is
    // drawn.
    const bool lampIsBehind = Sprite::areaPart(novice()) < Sprite::areaPart(friar());
    if (lampIsBehind && MapGrid::hasPositionVariant(Game::currentScreen)) {
        const Translucent halfCovered(graphics, 0.5F);
        fill(graphics, light, colorBlack);
    }
    drawFrame(graphics, sprite, LampPictures::lightImage, source);

    const int32_t right = light.x + light.width;
    const int32_t bottom = light.y + light.height;
    // Four rectangles around the light: full width above and below, and only as high as the light
    // at its sides.
    fill(graphics, {0, 0, ViewWidth, light.y}, colorBlack);
    fill(graphics, {0, light.y, light.x, light.height}, colorBlack);
    fill(graphics, {right, light.y, ViewWidth - right, light.height}, colorBlack);
    fill(graphics, {0, bottom, ViewWidth, ViewHeight - bottom}, colorBlack);
}

void drawSprite(JGraphics& graphics, int32_t index) {
    Sprite& sprite = Game::sprites[index];
    Game::currentSprite = &sprite;
    // The request is carried out at drawing time: the sprite was still counted by gatherSprites,
    // but is not painted any more.
    if (std::exchange(sprite.hideRequested, false)) {
        sprite.visible = false;
        return;
    }

    // Leaves its results in the sprite and in Game, where the next sprite overwrites them, so the
    // tiles have to be drawn before moving on.
    findOverlappedCells(sprite);
    clipTo(graphics, WholeView);
    Game::game->haloDrawn = false;
    // The first sprites belong to the characters, index for index.
    if (index < CharacterCount) {
        drawCharacter(graphics, sprite, Game::characters[index]);
    } else if (index == Game::LampLightSprite) {
        drawLampLight(graphics, sprite);
    } else {
        drawFrame(graphics, sprite, Game::spriteSheet, Game::frameRects.row(sprite.frame));
    }
    // Done for each sprite in turn, so that tiles covering a far sprite do not end up over a
    // nearer one drawn later.
    Game::drawTilesOverSprite(sprite, sprite.rotatedU + 1, sprite.rotatedV + 1);
    sprite.changed = false;
}

void drawRoom(JGraphics& graphics) {
    // Has to come before gatherSprites, because it changes which sprites are visible and which
    // count as changed.
    if (!Game::screenLit) lightTheDark();
    const std::span<const int32_t> visible = gatherSprites();
    if (!Game::screenLit && Game::changedCount == 0) {
        Game::clearView();
        return Halos::drawDarkRoomOverlays(graphics);
    }
    clipTo(graphics, WholeView);
    graphics.drawImage(Game::roomImage.get(), 0, 0);
    for (const int32_t index : visible) drawSprite(graphics, index);
}

void drawOilGauge(JGraphics& graphics) {
    constexpr int32_t Corner = 4;
    constexpr int32_t OilPerPixel = 134;
    if (!PauseMenu::showExtras || !novice().carried.has(Item::Lamp) || !Clock::lampLit || Game::screenLit) {
        return;
    }
    const int32_t height = LampPictures::lampHeight / 2;
    const Rect vessel{Corner, Corner, LampPictures::lampWidth, height};
    // The strip gets narrower as lampOil grows: a value of 1340 takes 10 pixels off its width.
    const Rect oil{Corner, Corner, vessel.width - Clock::lampOil / OilPerPixel, height};
    drawCell(graphics, LampPictures::lampImage, 0, 0, oil);
    drawCell(graphics, LampPictures::lampImage, 0, 1, vessel);
}

void drawOverlays(JGraphics& graphics) {
    Halos::drawLightHalos(graphics);
    Game::game->weather->paintWeather(graphics);
    ViewFrame::paintFrameOverlay(graphics);
    Dialogue::drawFacePanel();
    drawOilGauge(graphics);
    Halos::drawSleepAnimation(graphics);
    Halos::drawCameraIcon(graphics);
    Clues::paintClueAnimation(graphics);
    // Painted over the overlays before it; only the developer panel comes later and stays readable
    // above the fade.
    ScreenFade::drawFade(graphics);
    DeveloperPanel::paintDebugPanel(graphics);
}

}  // namespace

void drawRoomView() {
    // The step that ends the game is followed by this call in the same frame, and without the test
    // the room would cover the score.
    if (Game::endScreenShown) return;
    if (Game::screenChanged) rebuildRoom();
    if (Game::redrawPending) {
        Scoreboard::clearHudBand();
        Game::redrawScoreboard();
        Game::redrawPending = false;
    }
    drawRoom(*Game::graphics);
    drawOverlays(*Game::graphics);
}
