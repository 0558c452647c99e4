#pragma once

#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "rt/graphics.h"

/// The opening and the closing tale, written dot by dot. The page is kept in the room picture.
///
/// A text has a byte for each character, but for the prefixes that parchment_letters.h describes. 13 ends a
/// line, 10 a page and 26 the text.
struct J_y : JObj {
    enum State : int32_t { Idle = -1, Starting = 0, Reading = 1, Writing = 2, TurningPage = 3, NewPage = 4 };
    static constexpr int32_t NoTrack = -1;

    static inline State parchmentState = Idle;
    static inline int32_t pendingTrack = NoTrack;

    static inline std::unique_ptr<Bytes> firstText;
    static inline std::unique_ptr<Bytes> finalText;
    static inline Bytes* currentText = nullptr;
    static inline int32_t textPos = 0;
    static inline int32_t currentChar = 0;

    /// A table of little-endian addresses, one for each code from 44 on, and then the glyphs. Each byte of a
    /// glyph is a dot, with its row in the high half and its column in the low; row 15 ends the glyph and
    /// gives its advance.
    static inline std::unique_ptr<Bytes> glyphData;
    static inline int32_t strokePos = 0;
    static inline int32_t inkColour = 0;     ///< 0xRRGGBB.
    static inline int32_t glyphCounter = 0;  ///< Glyphs since the sound of the pen was started.
    /// What is to be added to the glyph that is being written.
    static inline bool acuteMark, graveMark, circumflexMark, apostropheMark;
    static inline bool cedillaMark, ogonekMark, dotMark, barMark;

    static inline int32_t penX = 0;
    static inline int32_t penY = 0;  ///< The top of the line.
    static inline int32_t leftMargin = 4;
    static inline int32_t topMargin = 24;

    static inline JImage* parchmentImage = nullptr;
    static inline int32_t pictureX = 0;
    static inline int32_t pictureY = 0;
    static inline int32_t pictureWidth = 0;
    static inline int32_t pictureHeight = 0;
    static inline int32_t unrollRow = 0;  ///< How far the next page has come down over this one.

    static void classInit() {}
    static void loadParchmentResources();

    /// Each begins its text, with its music, on the next frame that the parchment gets.
    static void startFirstText();
    static void startFinalText();
    static void paintParchment(JGraphics& room, JGraphics& back);
    static void drawParchmentBackground(JGraphics& room, JGraphics& back);
};
using Parchment = J_y;
