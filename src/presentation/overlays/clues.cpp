/*
 * Shows a timed picture over the game, and an optional hint icon. showClueAnimation loads the
 * picture and sets framesLeft; each paintClueAnimation draws it and counts down, and the last one
 * calls resetClueAnimation. Only the hint fields go into saved games, not a running animation.
 */
#include "presentation/overlays/clues.h"

#include <tuple>

#include "game/engine/game.h"
#include "game/world/fields.h"
#include "presentation/drawing.h"
#include "presentation/overlays/weather.h"

namespace {

// Writing and reading share this one list of references, so their order cannot drift apart.
// Changing it changes the layout of the saved section.
auto savedFields() {
    return std::tie(Clues::hintX, Clues::hintY, Clues::hintIndex);
}

// Relies on the order of the enum: BurningKeep and all after it fill the picture, while
// NoAnimation, being -1, does not.
bool coversThePicture() {
    return Clues::animationIndex >= Clues::BurningKeep;
}

void drawHint(JGraphics& graphics) {
    constexpr int32_t Size = 64;
    // A strip 256 pixels wide holds four icons, 0 to 3. A missing strip has a width of 0 and so
    // rejects every index.
    if (Clues::hintIndex < 0 || Clues::hintIndex >= widthOf(Clues::hintStrip) / Size) return;
    const Rect area{Clues::hintX, Clues::hintY, Size, Size};
    drawCell(graphics, Clues::hintStrip, Clues::hintIndex, 0, area, WholePicture);
}

void drawAnimation(JGraphics& graphics, JImage& animation) {
    constexpr int32_t Margin = 8;
    // drawHint may have left the clip on its small icon.
    clipTo(graphics, WholePicture);
    if (coversThePicture()) {
        graphics.drawImage(&animation, 0, 0);
        Game::game->weather->rain.paintRain(graphics, false);
    } else {
        graphics.drawImage(&animation, PictureWidth - Margin - animation.width, Margin);
    }
}

}  // namespace

void J_z::classInit() {
    animationNames = {u"pergamino", u"chica",   u"corvellin", u"mano",
                      u"pozo",      u"ulbrand", u"final",     u"final2"};
    animationIndex = NoAnimation;
    hintX = hintY = 0;
}

void J_z::loadHintStrip() {
    hintStrip = loadImage(u"pistas.png");
    animationImage = nullptr;
}

// The animation is used as an index into animationNames, so NoAnimation must not be passed;
// resetClueAnimation is the way to end one.
void J_z::showClueAnimation(Animation animation, int32_t frames) {
    framesLeft = frames;
    animationIndex = animation;
    animationImage = loadImage(u"anim/" + animationNames[animation] + u".gif");
    if (animationImage != nullptr) animationImage->startTime = JImage::NotStarted;
}

void J_z::resetClueAnimation() {
    // The view is drawn afresh on every frame, but the scoreboard only on request.
    if (coversThePicture()) Game::redrawPending = true;
    animationImage = nullptr;
    framesLeft = 0;
    animationIndex = NoAnimation;
}

void J_z::paintClueAnimation(JGraphics& graphics) {
    drawHint(graphics);
    if (animationIndex == NoAnimation) return;
    if (animationImage != nullptr) drawAnimation(graphics, *animationImage);
    // Counted after drawing, so a length of 1 still shows the picture once.
    if (--framesLeft <= 0) resetClueAnimation();
}

void J_z::saveClueState(JDataOutputStream& out) {
    writeSection(out, savedFields());
}

void J_z::loadClueState(JDataInputStream& in) {
    readSection(in, savedFields());
}
