/*
 * Lays one colour over the whole picture, its alpha moving by a fixed step at each `drawFade`
 * until it is held at 0 or 255.
 */
#include <algorithm>

#include "game/engine/game.h"
#include "game/world/entity_services.h"
#include "presentation/drawing.h"

namespace {

constexpr int32_t Opaque = 255;

void startFade(int32_t colour, int32_t step, bool towards) {
    // The top byte is left free for the alpha.
    ScreenFade::fadeColour = colour & 0xFFFFFF;
    ScreenFade::fadeStep = step;
    ScreenFade::fadeAlpha = towards ? 0 : Opaque;
    ScreenFade::fadeTowards = towards;
    ScreenFade::fadeActive = ScreenFade::fadeRunning = true;
}

}  // namespace

void ScreenFade::fadeTo(int32_t colour, int32_t step) {
    startFade(colour, step, /*towards=*/true);
}

void ScreenFade::fadeFrom(int32_t colour, int32_t step) {
    startFade(colour, step, /*towards=*/false);
}

void ScreenFade::drawFade(JGraphics& graphics) {
    if (!fadeActive) return;
    Game::redrawPending = true;
    const int32_t next = fadeTowards ? fadeAlpha + fadeStep : fadeAlpha - fadeStep;
    fadeAlpha = std::clamp(next, 0, Opaque);
    // Only a step past the end counts: with step 51 alpha reaches 255 on the fifth call, and
    // `fadeRunning` falls on the sixth.
    if (fadeAlpha != next) fadeRunning = false;

    clear(graphics, WholePicture, static_cast<uint32_t>(fadeAlpha) << 24 | static_cast<uint32_t>(fadeColour));
}
