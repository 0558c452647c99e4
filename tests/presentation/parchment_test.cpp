/*
 * Checks how the parchment screen turns the bytes of a text into ink: pen movement, page breaks,
 * colours, accents and bytes without a glyph. Scribe replaces the game's handwriting with one
 * whose glyphs are single dots, so that a written text can be read back as a set of places. Its
 * write method sends a text through the running game and keeps the pixels that differ from the
 * blank page. The last test keeps the game's own handwriting and texts, and goes through six
 * languages.
 */
#include "presentation/screens/parchment.h"

#include <map>
#include <set>

#include "presentation/presenting.h"
#include "presentation/screens/intro.h"

namespace {

using Point = std::pair<int32_t, int32_t>;
using Points = std::set<Point>;

constexpr int32_t FirstColumn = 76;
constexpr int32_t FirstLine = 18;
constexpr int32_t Advance = 10;

/// Each glyph of the tests' hand is one dot, in a place of its own that no mark touches.
Point dotOf(char glyph) {
    // 'a' is 97, so its dot is at column 7 + 7 = 14 and row 10. For the glyphs used here both
    // numbers fit in four bits, and no row reaches the 15 that ends a glyph.
    return {7 + glyph % 9, glyph / 9};
}

/// A hand with the glyphs from '/' to 'y'. The entry of 'z' leads out of the file, and '-' never ends.
std::string testHand() {
    constexpr int32_t FirstCode = 44;
    constexpr int32_t AddressOfData = 42711;
    // Two bytes for each code from 44 to 255, low byte first. Codes that are not entered keep a
    // zero, which is below AddressOfData and so leads to no glyph.
    std::string file(2 * (256 - FirstCode), '\0');
    const auto enter = [&](char glyph, size_t index) {
        file[2 * (glyph - FirstCode)] = static_cast<char>(AddressOfData + index);
        file[2 * (glyph - FirstCode) + 1] = static_cast<char>((AddressOfData + index) >> 8);
    };
    const auto addDot = [&](char glyph) {
        enter(glyph, file.size());
        // The row goes in the high half and the column in the low half: 'a' gives 0xAE.
        file += static_cast<char>(dotOf(glyph).second << 4 | dotOf(glyph).first);
    };
    for (char glyph = '/'; glyph <= 'y'; ++glyph) {
        addDot(glyph);
        // 15 in the high half ends the glyph, and the low half is how far the pen moves.
        file += static_cast<char>(0xF0 | Advance);
    }
    // This has to be the last data: without an end byte, the glyph breaks off where the file does.
    addDot('-');
    // The whole file has 575 bytes, so index 5000 is far beyond it.
    enter('z', 5000);
    return file;
}

class Scribe : public Presenting {
protected:
    void SetUp() override {
        replaceResource("letras", testHand());
        ASSERT_TRUE(start());
        Intro::running = false;
        framesUntil([] { return Parchment::parchmentState == Parchment::Reading; });
        blankPage = shown();
    }

    /// Writes a text as the final one, and gives the ink on its last page by the place from the first letter.
    std::map<Point, uint32_t> write(const std::string& text) {
        constexpr int32_t Ample = 2000;
        Parchment::finalText = std::make_unique<Bytes>(static_cast<int32_t>(text.size()));
        std::ranges::copy(text, Parchment::finalText->begin());
        Parchment::startFinalText();
        // An earlier write leaves this set, and the wait below would then end before its first
        // frame.
        Game::endScreenShown = false;
        EXPECT_LT(framesUntil([] { return Game::endScreenShown; }, Ample), Ample) << "it never ends";

        std::map<Point, uint32_t> ink;
        const Pixels page = shown();
        for (int32_t i = 0; i < std::ssize(page); ++i) {
            const Point place{i % PictureWidth - FirstColumn, i / PictureWidth - FirstLine};
            if (page[i] != blankPage[i]) ink[place] = page[i];
        }
        return ink;
    }

    Points placesOf(const std::string& text) {
        Points places;
        for (const auto& [place, colour] : write(text)) places.insert(place);
        return places;
    }

    Pixels blankPage;
};

Point moved(Point point, int32_t dx, int32_t dy = 0) {
    return {point.first + dx, point.second + dy};
}

TEST_F(Scribe, LettersBlanksAndLinesMoveThePen) {
    // The blank is 8 wide, so 'c' is moved by 10 + 10 + 8 = 28. The literal is split because 'e'
    // would otherwise count as another hex digit of \x1A.
    EXPECT_EQ(placesOf("ab c\rd\x1A"
                       "e"),
              Points({dotOf('a'), moved(dotOf('b'), Advance), moved(dotOf('c'), 2 * Advance + 8),
                      moved(dotOf('d'), 0, 16)}));
}

TEST_F(Scribe, APageHoldsElevenLinesUnlessItIsEndedSooner) {
    const auto apart = [](size_t lines) { return std::string("a").append(lines, '\r').append("b"); };
    // Ten line ends put 'b' on the eleventh line, 10 * 16 = 160 down. One more turns the page, and
    // 'b' is back at the top without 'a'.
    EXPECT_EQ(placesOf(apart(10)), Points({dotOf('a'), moved(dotOf('b'), 0, 160)}));
    EXPECT_EQ(placesOf(apart(11)), Points({dotOf('b')}));
    EXPECT_EQ(placesOf("a\rc\nb"), Points({dotOf('b')}));
}

TEST_F(Scribe, CapitalsAndTheirMarksAreRed) {
    // Three quarters of the ink's 0xD0.
    const auto isRed = [](uint32_t colour) { return colour >> 16 >= 0x9C; };
    // 0xC0 and 0xE0 are a capital and a small letter with an accent, so the colour of the mark is
    // checked too.
    for (const auto& [text, red] : {std::pair{"A", true}, {"\xC0", true}, {"a", false}, {"\xE0", false}}) {
        const auto ink = write(text);
        EXPECT_FALSE(ink.empty());
        for (const auto& [place, colour] : ink) EXPECT_EQ(isRed(colour), red) << text;
    }
}

TEST_F(Scribe, AnAccentedLetterIsAPlainGlyphAndOneMark) {
    // The two ends of a stroke that only this mark has.
    const std::pair<Point, Point> acute{{2, 1}, {5, 0}}, grave{{5, 1}, {2, 0}}, circumflex{{0, 2}, {5, 2}};
    // A letter may come as one Latin-1 byte or as two bytes of UTF-8, with the same result. An
    // apostrophe puts an accent on a plain letter after it, but adds nothing to a letter that has
    // one.
    const struct {
        const char* text;
        char glyph;
        std::pair<Point, Point> mark;
    } letters[] = {
        {"\xE9", 'e', acute},
        {"é", 'e', acute},
        {"ś", 's', acute},
        {"\xF9", 'u', grave},
        {"\xF4", 'o', circumflex},
        {"'\xEA", 'e', circumflex},
        {"'a", 'a', {{0, 3}, {2, 1}}},
        {"\xE7", 'c', {{0, 15}, {3, 13}}},
        {"ę", 'e', {{4, 13}, {5, 14}}},
        {"ł", 'l', {{0, 8}, {5, 6}}},
    };
    for (const auto& [text, glyph, mark] : letters) {
        const Points places = placesOf(std::string(text).append("b"));
        EXPECT_THAT(places, testing::IsSupersetOf({dotOf(glyph), mark.first, mark.second})) << text;
        // Points sort by column first, so this is all the ink from column 17 on. Only the dot of
        // 'b' belongs there, at 15 + 10 = 25.
        const Points beyond(places.lower_bound({Advance + 7, 0}), places.end());
        EXPECT_EQ(beyond, Points({moved(dotOf('b'), Advance)})) << text;
        // The check above starts too far right for this: an acute repeated on 'b' would have its
        // first end at column 12.
        EXPECT_FALSE(places.contains(moved(mark.first, Advance))) << "the next letter has no mark";
    }
    EXPECT_EQ(placesOf("'\xEA"), placesOf("\xEA"));
    EXPECT_EQ(placesOf("\xF1"), Points({dotOf('/')}));
    EXPECT_EQ(placesOf("ñ"), Points({dotOf('/')}));
}

TEST_F(Scribe, WhatCannotBeWrittenIsLeftOutAndSaidOnce) {
    const std::string output = outputDuring([&] {
        // 33 is below the first code of the table, 122 leads out of the file and 255 has a zero
        // entry. None of them moves the pen, so 'a' keeps the first place.
        EXPECT_EQ(placesOf("!z\xFF"
                           "a"),
                  Points({dotOf('a')}));
    });
    EXPECT_EQ(output, "Caracter: 33\nCaracter: 122\nCaracter: 255\n");

    outputDuring([&] {
        press(Key::Ctrl);
        // Three things that break off: a glyph without its end, a UTF-8 pair without its second
        // byte, and an apostrophe with no letter before the end mark.
        EXPECT_EQ(placesOf("-"), Points({dotOf('-')}));
        EXPECT_EQ(placesOf("a\xC3"), Points({dotOf('a')}));
        EXPECT_EQ(placesOf("'\x1A"
                           "a"),
                  Points());
    });
}

using Tales = Presenting;

TEST_F(Tales, EveryLetterOfEveryLanguageHasItsGlyph) {
    for (const char* language : {"es", "en", "it", "fr", "de", "pl"}) {
        startPlaying({language});
        press(Key::Ctrl);
        const std::string output = outputDuring([&] {
            for (const auto begin : {Parchment::startFirstText, Parchment::startFinalText}) {
                begin();
                Game::game->backBuffer.suppressDrawing = true;
                while (Parchment::parchmentState != Parchment::Idle) {
                    Parchment::paintParchment(*Game::roomGraphics, *Game::graphics);
                }
            }
        });
        // A letter without a glyph would be reported here by its number, as in the test above.
        EXPECT_EQ(output, "") << language;
        quit();
    }
}

}  // namespace
