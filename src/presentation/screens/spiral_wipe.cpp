/*
 * Covers the view with a spiral of thin bars, a little more with each call of stepSpiralWipe.
 * Starting a pass sets the cursor, the four run lengths and the colours in SpiralWipe; drawSide
 * then draws one side, shortens the next run in that direction and turns the corner. After 160
 * sides endPass stops the wipe or, if the stripes were not black, goes on with a pass in black.
 */
#include "presentation/screens/spiral_wipe.h"

#include "game/engine/game.h"
#include "presentation/drawing.h"

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;

/// The spiral is made of blocks of this size.
constexpr int32_t BlockWidth = 4;
constexpr int32_t BlockHeight = 2;
constexpr int32_t SidesPerRing = 4;
constexpr int32_t SidesPerPass = 40 * SidesPerRing;

void drawBar(JGraphics& graphics, const Rect& bar) {
    fill(graphics, bar, colorBlack | static_cast<uint32_t>(SpiralWipe::colour));
}

/// The length of the side to be drawn now. The next ring's will be shorter.
int32_t takeRun(int32_t& run, int32_t shortening) {
    const int32_t length = run;
    run -= shortening;
    return length;
}

void drawSide(JGraphics& graphics) {
    int32_t& x = SpiralWipe::cursorX;
    int32_t& y = SpiralWipe::cursorY;
    int32_t length = 0;
    switch (SpiralWipe::side) {
    case SpiralWipe::Rightwards:
        // The first two rings both start at the left edge.
        length = takeRun(SpiralWipe::rightRun, SpiralWipe::sideCount == 0 ? BlockWidth : 2 * BlockWidth);
        drawBar(graphics, {x, y, length, BlockHeight});
        x += length;
        break;
    case SpiralWipe::Downwards:
        length = takeRun(SpiralWipe::downRun, 2 * BlockHeight);
        drawBar(graphics, {x, y, BlockWidth, length});
        // The cursor stays on the side's last block, so the leftward side begins in that row: from
        // y = 0 a length of 100 leaves it at 98.
        y += length - BlockHeight;
        break;
    case SpiralWipe::Leftwards:
        length = takeRun(SpiralWipe::leftRun, 2 * BlockWidth);
        x -= length;
        drawBar(graphics, {x, y, length, BlockHeight});
        break;
    case SpiralWipe::Upwards:
        length = takeRun(SpiralWipe::upRun, 2 * BlockHeight);
        y -= length;
        drawBar(graphics, {x, y + BlockHeight, BlockWidth, length - BlockHeight});
        // The exclusive or switches between black and flipColour. With a black flipColour it
        // changes nothing, and the whole pass stays black.
        SpiralWipe::colour = (SpiralWipe::colour ^ SpiralWipe::flipColour) & White;
        SpiralWipe::burst = SpiralWipe::burst == 0 ? 1 : 0;
        break;
    }
    drawBar(graphics, {x, y, BlockWidth, BlockHeight});
    SpiralWipe::side = static_cast<SpiralWipe::Side>((SpiralWipe::side + 1) % SidesPerRing);
}

void endPass() {
    // This has to come before the restart below, which sets it again. The restart also clears
    // secondPass, so the black pass is not followed by another.
    SpiralWipe::running = false;
    Game::logicCounter = 0;
    Game::stepDone = false;
    if (SpiralWipe::secondPass) SpiralWipe::startSpiralWipe(Black);
}

}  // namespace

void J_f::startWhiteSpiralWipe() {
    startSpiralWipe(White);
    Game::invalidateView();
}

void J_f::startSpiralWipe(int32_t stripeColour) {
    running = true;
    secondPass = stripeColour != Black;
    burst = secondPass ? 0 : 1;
    colour = Black;
    flipColour = stripeColour;
    cursorX = cursorY = sideCount = 0;
    side = Rightwards;
    rightRun = leftRun = ViewWidth - BlockWidth;
    downRun = ViewHeight;
    upRun = ViewHeight - 2 * BlockHeight;
}

void J_f::stepSpiralWipe(JGraphics& graphics) {
    Game::framePeriod = Game::menuPeriod / 3;
    clipTo(graphics, WholeView);
    do {
        drawSide(graphics);
        if (++sideCount == SidesPerPass) endPass();
    } while (burst != 0);
}
