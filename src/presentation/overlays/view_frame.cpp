/*
 * Lays the frame over the view at the opacity of the current hour, then the black bars on top.
 * Each `paintFrameOverlay` call also moves the bars' fade by one step, so its pace follows the
 * number of paints.
 */
#include "presentation/overlays/view_frame.h"

#include "game/cast/friar.h"
#include "game/story/clock.h"
#include "presentation/fading.h"

namespace {

void drawFrame(JGraphics& graphics) {
    const Translucent translucent(graphics, ViewFrame::hourAlpha[numberOf(Clock::hour)]);
    graphics.drawImage(ViewFrame::frameImage, 0, 0);
}

void drawBars(JGraphics& graphics) {
    constexpr int32_t Height = 16;
    const Translucent translucent(graphics, ViewFrame::barAlpha);
    fill(graphics, {0, 0, ViewWidth, Height}, colorBlack);
    fill(graphics, {0, ViewHeight - Height, ViewWidth, Height}, colorBlack);
}

}  // namespace

void J_ZJ::classInit() {
    hourAlpha = {1.0F, 0.6F, 0.6F, 0.6F, 0.8F, 0.8F, 1.0F};
}

void J_ZJ::loadImage() {
    // Without the `::` the name would find this method itself, which takes no argument.
    frameImage = ::loadImage(u"marco2.png");
    barAlpha = 0;
}

void J_ZJ::paintFrameOverlay(JGraphics& graphics) {
    constexpr float BarStep = 0.05F;
    clipTo(graphics, WholeView);
    drawFrame(graphics);
    if (Friar::playerHasControl && !Friar::autoWalkOff) {
        fadeOut(barAlpha, BarStep);
    } else {
        fadeIn(barAlpha, BarStep);
    }
    if (barAlpha != 0) drawBars(graphics);
}
