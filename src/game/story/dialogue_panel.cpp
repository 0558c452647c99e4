/*
 * Draws the speech panel in two stages. renderDialogPanel paints the background and the page's
 * text into panelImage when a page is laid out. drawFacePanel then copies that image to the view
 * and adds the moving face and the blinking mark.
 */
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "presentation/drawing.h"

namespace {

constexpr Rect Panel{0, 146, ViewWidth, 30};
constexpr Rect Face{6, 153, 20, 20};

void moveMouth() {
    constexpr int32_t MouthFrames = 4;
    constexpr int32_t PaintsPerFrame = 5;
    constexpr int32_t SilentTail = 3;
    ++Dialogue::faceCounter;
    // The mouth shuts for the last three characters and stays shut through the pause, when none
    // are left.
    if (Dialogue::pageCharsLeft <= SilentTail) {
        Dialogue::mouthFrame = 0;
    } else if (Dialogue::faceCounter % PaintsPerFrame == 0) {
        Dialogue::mouthFrame = Dialogue::random.nextIntBounded(MouthFrames);
    }
}

/// Tells the player that Space turns the page.
void blinkContinueMark(JGraphics& graphics) {
    constexpr int32_t Mark = 95;
    constexpr int32_t X = 306;
    constexpr int32_t Y = 164;
    constexpr int32_t HalfPeriod = 16;
    // Shown for 16 paints, then hidden for 16.
    if ((Game::paintCounter & HalfPeriod) == 0) BitmapFont::drawGlyph(Mark, X, Y, graphics);
}

}  // namespace

void J_j::renderDialogPanel() {
    constexpr int32_t TextLeft = 32;
    constexpr int32_t TextTop = 5;
    constexpr int32_t LineHeight = 12;
    panelImage = std::make_unique<JImage>(Panel.width, Panel.height, JImage::WithAlpha);
    JGraphics graphics = panelImage->getGraphics();
    graphics.drawImage(panelBackground, 0, 0);
    for (int32_t line = 0; line < panelLineCount; ++line) {
        // The two lines start at heights 5 and 17.
        drawString(panelLines[line], TextLeft, TextTop + LineHeight * line, graphics);
    }
}

void J_j::drawFacePanel() {
    if (!phraseShowing) return;
    JGraphics& graphics = *Game::graphics;
    // Needed because drawGlyph leaves the clip on a single cell.
    clipTo(graphics, WholeView);
    graphics.color = colorBlack;
    graphics.drawImage(panelImage.get(), Panel.x, Panel.y);
    moveMouth();
    drawCell(graphics, facesImage, speaker, mouthFrame, Face);
    if (!Friar::playerHasControl) blinkContinueMark(graphics);
    // Asks for another redraw, so the mouth and the mark keep moving.
    Game::redrawPending = true;
}
