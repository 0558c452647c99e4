/*
 * Writes a tale onto the parchment, a dot a frame, or the rest of a glyph while Ctrl is held.
 * start only notes the text and its track; paintParchment then runs beginText, after which
 * readCharacter and write take turns, with turnPage and a fresh background between pages. The room
 * picture holds the page as written so far and is copied to the back picture, while the unrolling
 * is drawn on the back alone. loadParchmentResources must run before either text is started.
 */
#include "presentation/screens/parchment.h"

#include <optional>
#include <utility>

#include "game/engine/game.h"
#include "game/engine/required.h"
#include "game/frame/keyboard.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/drawing.h"
#include "presentation/screens/parchment_letters.h"
#include "rt/console.h"

namespace {

enum Control : int32_t { EndOfPage = 10, EndOfLine = 13, EndOfText = 26, Blank = 32 };

constexpr int32_t FirstColumn = 76;
constexpr int32_t FirstLine = 18;
constexpr int32_t LastLine = 178;
constexpr int32_t LineHeight = 16;
constexpr int32_t BlankWidth = 8;

void start(Bytes& text, int32_t track) {
    Parchment::currentText = &text;
    Parchment::pendingTrack = track;
    Parchment::parchmentState = Parchment::Starting;
}

void beginText(JGraphics& room, JGraphics& back) {
    Parchment::drawParchmentBackground(room, back);
    Parchment::penX = Parchment::leftMargin = FirstColumn;
    Parchment::penY = Parchment::topMargin = FirstLine;
    Parchment::textPos = Parchment::glyphCounter = 0;
    Parchment::parchmentState = Parchment::Reading;
}

void stopWriting() {
    Parchment::parchmentState = Parchment::Idle;
    Sounds::stopSound(Sounds::penClip);
}

std::optional<int32_t> byteAt(const Bytes& bytes, int32_t index) {
    if (index < 0 || index >= bytes.length) return std::nullopt;
    // The cast keeps bytes from 128 up positive, which the letter tables and the glyph addresses
    // rely on.
    return static_cast<uint8_t>(bytes[index]);
}

/// Never moves past the end of the text, whether that is marked or not.
int32_t takeByte() {
    Parchment::currentChar = byteAt(*Parchment::currentText, Parchment::textPos).value_or(EndOfText);
    if (Parchment::currentChar != EndOfText) ++Parchment::textPos;
    return Parchment::currentChar;
}

/// Where a glyph's dots begin; outside `glyphData` when the hand has no such glyph.
int32_t firstStrokeOf(int32_t code) {
    constexpr int32_t FirstCode = 44;
    constexpr int32_t AddressOfData = 42711;
    // Each entry is two bytes, low byte first: code 97 has its entry at 106 and 107. If those hold
    // 0xD7 and 0xA7, the address is 42967 and the dots begin at index 256. A code below 44 gives a
    // negative entry and so -1.
    const int32_t entry = 2 * (code - FirstCode);
    const std::optional<int32_t> low = byteAt(*Parchment::glyphData, entry);
    const std::optional<int32_t> high = byteAt(*Parchment::glyphData, entry + 1);
    return low && high ? (*high << 8 | *low) - AddressOfData : -1;
}

void keepPenScratching() {
    constexpr int32_t GlyphsPerSound = 50;
    // beginText and turnPage set the counter to 0, so the first glyph of a page starts the sound
    // afresh, then the 51st, the 101st and so on.
    if (Parchment::glyphCounter == 0) {
        Sounds::stopSound(Sounds::penClip);
        Sounds::playSound(Sounds::penClip);
    }
    Parchment::glyphCounter = (Parchment::glyphCounter + 1) % GlyphsPerSound;
}

void beginLetter(int32_t byte) {
    // A prefix takes the byte after it in the same step. If the text ends there, that byte is
    // EndOfText, and the next read meets it again because takeByte does not pass it.
    const int32_t glyph = isLetterPrefix(byte) ? prepareLetter(byte, takeByte()) : prepareLetter(byte);
    Parchment::strokePos = firstStrokeOf(glyph);
    Parchment::parchmentState = Parchment::Writing;
    keepPenScratching();
}

void endPage() {
    Parchment::penX = Parchment::leftMargin;
    Parchment::penY = Parchment::topMargin;
    Parchment::unrollRow = 0;
    Parchment::parchmentState = Parchment::TurningPage;
}

void endLine() {
    Game::framePeriod = 2 * Game::normalPeriod;
    Parchment::penX = Parchment::leftMargin;
    Parchment::penY += LineHeight;
    // Lines stand at 18, 34 and so on to 178, eleven in all. The eleventh line end moves the pen
    // to 194 and turns the page by itself, with no byte 10 needed.
    if (Parchment::penY > LastLine) endPage();
}

void readCharacter() {
    switch (const int32_t byte = takeByte()) {
    case EndOfText:
        stopWriting();
        Game::endScreenShown = true;
        break;
    case EndOfPage: endPage(); break;
    case EndOfLine: endLine(); break;
    case Blank:
        Parchment::penX += BlankWidth;
        Game::framePeriod = Game::normalPeriod;
        break;
    default: beginLetter(byte); break;
    }
}

void writeDot(JGraphics& page) {
    constexpr int32_t EndRow = 15;
    const std::optional<int32_t> stroke = byteAt(*Parchment::glyphData, Parchment::strokePos);
    // This is also the way out for a code without a glyph: the character is logged and the text
    // goes on, with the pen where it was.
    if (!stroke) {
        systemOut.println(jstring(u"Caracter: ") + Parchment::currentChar);
        Parchment::parchmentState = Parchment::Reading;
        return;
    }
    // 0x35 is a dot at row 3, column 5; 0xF8 ends the glyph and moves the pen on by 8.
    const int32_t row = *stroke >> 4;
    const int32_t column = *stroke & 0x0F;
    if (row == EndRow) {
        // The mark is placed from the pen, so it has to be drawn before the advance.
        drawMark(page);
        Parchment::penX += column;
        Parchment::parchmentState = Parchment::Reading;
    } else {
        page.fillRect(Parchment::penX + column, Parchment::penY + row, 1, 1);
        ++Parchment::strokePos;
    }
}

/// A dot or, with Ctrl held, the rest of the glyph.
void write(JGraphics& room, JGraphics& back) {
    constexpr uint32_t InkAlpha = 0xC0000000;
    // inkColour leaves its top byte empty, so the alpha can be joined on: 0xD00000 becomes
    // 0xC0D00000.
    room.color = InkAlpha | static_cast<uint32_t>(Parchment::inkColour);
    do {
        writeDot(room);
    } while (Keyboard::ctrlHeld && Parchment::parchmentState == Parchment::Writing);
    back.drawImage(room.target, 0, 0);
}

/// The final text has to be read.
bool takeSkipRequest() {
    return Parchment::currentText != Parchment::finalText.get() &&
           std::exchange(Keyboard::spacePressed, false);
}

void skipText(JGraphics& back) {
    stopWriting();
    Game::music->stopAndResetTrack();
    clear(back, WholePicture);
}

/// The next page unrolls from the top. Its curling edge is its own top, upside down and squeezed.
void unrollNextRow(JGraphics& back) {
    const int32_t row = ++Parchment::unrollRow;
    const int32_t left = Parchment::pictureX;
    const int32_t top = Parchment::pictureY;
    const int32_t width = Parchment::pictureWidth;
    clear(back, {0, top, PictureWidth, 2 * row});
    back.drawImage(Parchment::parchmentImage, left, top);
    clipTo(back, WholePicture);
    // At row 40 the screen rows from 40 to 80 below the top take the parchment's rows from 60 up
    // to 0: sixty rows squeezed into forty, in reverse.
    back.drawImageRegion(Parchment::parchmentImage, left, top + row, left + width, top + 2 * row, 0,
                         row + row / 2, width, 0);
}

void turnPage(JGraphics& back) {
    // Row 0 marks the first frame of the turn, which is why endPage sets it back.
    if (Parchment::unrollRow == 0) {
        Sounds::stopSound(Sounds::penClip);
        Sounds::playSound(Sounds::pageClip);
        Parchment::glyphCounter = 0;
    }
    if (Parchment::unrollRow < Parchment::pictureHeight) return unrollNextRow(back);
    Parchment::parchmentState = Parchment::NewPage;
    Game::framePeriod = 4 * Game::normalPeriod;
}

}  // namespace

void J_y::loadParchmentResources() {
    glyphData = requireResource(u"letras");
    // currentText only points at one of these two texts, so replacing them calls for a new start
    // before the next reading.
    firstText = requireResource(Game::languageCode() + u"/pergamino1");
    finalText = requireResource(Game::languageCode() + u"/pergamino2");
    parchmentImage = loadImage(u"pergamino.png");
    pictureWidth = widthOf(parchmentImage);
    pictureHeight = heightOf(parchmentImage);
}

void J_y::startFirstText() {
    start(*firstText, MusicManager::parchmentIntroTrack);
}

void J_y::startFinalText() {
    start(*finalText, MusicManager::parchmentFinalTrack);
}

void J_y::paintParchment(JGraphics& room, JGraphics& back) {
    // Set first, so that a step below can choose another period for its frame; Ctrl overrides them
    // all at the end.
    Game::framePeriod = Game::parchmentPeriod;
    ScreenFade::stopFade();
    if (pendingTrack >= 0) Game::music->playTrack(std::exchange(pendingTrack, NoTrack));
    clipTo(back, WholePicture);

    switch (parchmentState) {
    case Idle: break;
    case Starting: beginText(room, back); break;
    case Reading: readCharacter(); break;
    case Writing:
        if (takeSkipRequest()) return skipText(back);
        write(room, back);
        break;
    case TurningPage: turnPage(back); break;
    case NewPage:
        drawParchmentBackground(room, back);
        parchmentState = Reading;
        break;
    }
    if (Keyboard::ctrlHeld) Game::framePeriod = Game::menuPeriod / 4;
}

void J_y::drawParchmentBackground(JGraphics& room, JGraphics& back) {
    pictureX = (PictureWidth - pictureWidth) >> 1;
    pictureY = (PictureHeight - pictureHeight) >> 1;
    clear(room, WholePicture);
    room.drawImage(parchmentImage, pictureX, pictureY);
    back.drawImage(room.target, 0, 0);
}
