/*
 * Draws the day, the hour and the obedience in the band below the view. The hour's name lives in
 * an off-screen strip: `restartScroll` sets the counters, and each `scrollHourName` call pushes
 * one letter in and copies the strip to the picture. `classInit` must run before `loadImages`,
 * which picks the line of hour names from the table made there.
 */
#include "presentation/overlays/scoreboard.h"

#include "game/cast/abbot.h"
#include "game/engine/game.h"
#include "game/engine/required.h"
#include "game/story/clock.h"
#include "game/story/font.h"
#include "game/world/objects.h"
#include "presentation/drawing.h"
#include "texts/by_language.h"

namespace {

constexpr int32_t GlyphSize = BitmapFont::CellSize;

constexpr Rect DayBox{37, 183, 3 * GlyphSize, GlyphSize};
constexpr Rect HourBox{4, 197, (Scoreboard::HourNameLength * GlyphSize), GlyphSize};
// One pixel for each point of obedience.
constexpr Rect ObedienceBar{265, 193, Game::FullObedience, 6};

constexpr uint32_t HourGround = 0xFF275947;
constexpr uint32_t ObedienceLeft = 0xFF900000;
constexpr uint32_t ObedienceLost = 0xFF500000;

enum NumeralGlyph : int8_t { Blank = 0, V = 1, I = 2 };

void drawHourStrip() {
    Game::graphics->drawImage(Scoreboard::hourStrip.get(), HourBox.x, HourBox.y);
}

/// Moves the strip's letters one cell to the left, and puts a new one at the end.
void pushOntoStrip(int32_t code) {
    constexpr Rect LastCell{HourBox.width - GlyphSize, 0, GlyphSize, GlyphSize};
    JGraphics& strip = *Scoreboard::hourStripGraphics;
    strip.setClip(0, 0, HourBox.width, HourBox.height);
    strip.drawImage(Scoreboard::hourStrip.get(), -GlyphSize, 0);
    // The shift leaves the old last letter in its cell, so the ground has to cover it before the
    // new one is drawn.
    fill(strip, LastCell, HourGround);
    drawCell(strip, Scoreboard::currentFont, code - BitmapFont::FirstCode, 0, LastCell);
}

void drawObedience() {
    JGraphics& graphics = *Game::graphics;
    const auto [x, y, width, height] = ObedienceBar;
    clipTo(graphics, WholePicture);
    // Expects an obedience from 0 to `Game::FullObedience`. At 20, the left 20 pixels are bright
    // and the rest dark.
    fill(graphics, {x + Game::obedience, y, width - Game::obedience, height}, ObedienceLost);
    fill(graphics, {x, y, Game::obedience, height}, ObedienceLeft);
}

}  // namespace

void J_v::classInit() {
    numeralTable = {{Blank, I, Blank}, {Blank, I, I}, {I, I, I}, {Blank, I, V},
                    {Blank, V, Blank}, {Blank, V, I}, {V, I, I}};
    hoursLineByLanguage = byLanguage([](const auto& texts) { return &texts.hoursLine; });
    scrollCounter = 0;
}

void J_v::loadImages() {
    scoreboardImage = loadImage(Game::languageCode() + u"/marcador.png");
    numeralImage = loadImage(u"numRoman.png");
    currentFont = gameFont = requireImage(u"fuente.png");
    // `loadTintedImage` is given only a name, so the colour has to be set beforehand.
    TintedImages::tint = Game::tintBlack;
    menuFont = TintedImages::loadTintedImage(u"fuente.png");
    hoursLine = hoursLineByLanguage[Game::languageIndex];

    hourStrip = std::make_unique<JImage>(HourBox.width, HourBox.height, JImage::Opaque);
    hourStripGraphics = std::make_unique<JGraphics>(hourStrip.get());
    clear(*hourStripGraphics, {0, 0, HourBox.width, HourBox.height}, HourGround);
}

void J_v::clearHudBand() {
    constexpr int32_t Overlap = 16;
    clear(*Game::graphics, {0, ViewHeight - Overlap, PictureWidth, ScoreboardBand.height});
}

void J_v::drawScoreboard() {
    clipTo(*Game::graphics, ScoreboardBand);
    Game::graphics->drawImage(scoreboardImage, 0, ViewHeight);
    drawHourStrip();
}

void J_v::redrawDayAndHour() {
    // A pending redraw only needs the strip copied again; restarting the hour here would be a side
    // effect.
    if (Game::redrawPending) return drawHourStrip();
    drawDayNumeral(Clock::day);
    Clock::restartHour();
}

void J_v::drawDayNumeral(int32_t day) {
    const Numeral numeral = numeralTable.row(day - 1);
    // Two glyphs fill the middle and right cells, so half a cell to the left centres them. Day 2
    // is shifted; day 5, a lone V in the middle, is not.
    const bool twoGlyphs = numeral.left == Blank && numeral.right != Blank;
    const int32_t left = twoGlyphs ? DayBox.x - GlyphSize / 2 : DayBox.x;
    const auto draw = [left](int32_t glyph, int32_t position) {
        const Rect cell{left + position * GlyphSize, DayBox.y, GlyphSize, GlyphSize};
        drawCell(*Game::graphics, numeralImage, glyph, 0, cell, ScoreboardBand);
    };
    clear(*Game::graphics, DayBox);
    if (numeral.left != Blank) draw(numeral.left, 0);
    draw(numeral.middle, 1);
    draw(numeral.right, 2);
}

void J_v::restartScroll() {
    constexpr int32_t BlanksBetweenNames = 2;
    Clock::hourTimes7 = numberOf(Clock::hour) * HourNameLength;
    // Nine steps: the counter falls to 8 and 7 for two blanks, then from 6 to 0 for the seven
    // letters. For hour number 2 these are codes 14 to 20 of the line.
    scrollCounter = BlanksBetweenNames + HourNameLength;
}

void J_v::scrollHourName() {
    if (scrollCounter == 0) return;
    --scrollCounter;
    pushOntoStrip(scrollCounter < HourNameLength ? (*hoursLine)[Clock::hourTimes7++] : ' ');
    clipTo(*Game::graphics, WholePicture);
    drawHourStrip();
}

void J_v::reduceStatusBar(int32_t amount) {
    constexpr int32_t PointsOfFine = 3;
    // `Fine` is a code and not a number of points: 2 takes three points, while other amounts are
    // taken as they are.
    Game::obedience -= amount == Fine ? PointsOfFine : amount;
    // Only a debt expels. A fine at 3 points leaves 0 and no expulsion; at 2 it gives -1, which is
    // set back to 0 so that the bar's width stays valid.
    if (Game::obedience < 0) {
        if (!Game::gameOver) character(Who::Abbot).state = Abbot::Expelling;
        Game::obedience = 0;
    }
    drawObedience();
}

void J_Morvek::redrawScoreboard() {
    Scoreboard::redrawDayAndHour();
    Scoreboard::drawScoreboard();
    // The band's picture has just been painted over the numeral, so it is drawn again. The icons
    // and the bar follow for the same reason.
    Scoreboard::drawDayNumeral(Clock::day);
    Objects::drawObjectIcons(friar().carried);
    // Takes no points, and is called for the drawing of the bar.
    Scoreboard::reduceStatusBar(0);
}
