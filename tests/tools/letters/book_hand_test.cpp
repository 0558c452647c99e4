/*
 * Replays the stroke file byte by byte, as a writer would, and compares the picture and the pen's
 * advance with what BookHand draws and measures itself. The fixture loads the real letters and
 * palette and makes the stroke file from them, so a change to the art is tested too. Other tests
 * look at the codes and at the order of the dots.
 */
#include "letters/book_hand.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace tools {
namespace {

constexpr Colour Black = 1, Red = 2;
constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄĄÇĆÈÉÊĘÌÍÎŁÑŃÒÓÔÖŒŚÙÚÜŹŻ";
constexpr std::string_view Others =
    "abcdefghijklmnopqrstuvwxyzàáâäąçćèéêëęìíîïłñńòóôöœśßùúûüźż0123456789.,:;-?!¿¡'\"«»()";

class BookHandTest : public testing::Test {
protected:
    /// The bytes of a glyph, up to and including its end, found as the game's writer finds them.
    std::vector<uint8_t> strokesOf(uint8_t code) const {
        // The file starts with a table of two-byte entries, low byte first, beginning at code 44;
        // subtracting 42711 turns an entry into an index into `file`. For 'i', code 105, the entry
        // is at bytes 122 and 123.
        size_t next = file.at(2 * (code - 44)) + 256 * file.at(2 * (code - 44) + 1) - 42711;
        std::vector<uint8_t> strokes;
        while (strokes.empty() || strokes.back() < 0xF0) strokes.push_back(file.at(next++));
        return strokes;
    }

    /// Writes `text` from the stroke file and expects what the tools draw and measure, all in `ink`.
    void expectWrittenAsDrawn(std::string_view text, Colour ink) const {
        Picture written(hand.width(text), BookHand::LineHeight), drawn = written;
        int penX = 0;
        for (const uint8_t code : hand.encode(text)) {
            for (const uint8_t dot : strokesOf(code)) {
                // A byte from 0xF0 up ends the glyph and its low four bits advance the pen. Any
                // other byte is a dot, with its row in the high half and its column in the low:
                // 0x52 is row 5, column 2.
                if (dot >= 0xF0) {
                    penX += dot & 15;
                } else {
                    // The test is true for codes 64 to 95 and 192 to 223. The colour comes from
                    // the code alone, so the pictures match only if those codes are the ones
                    // expected in red.
                    written.set(penX + (dot & 15), dot >> 4, (code & 0x60) == 0x40 ? Red : Black);
                }
            }
        }
        hand.draw(drawn, text, 0, 0, ink, ink);
        EXPECT_EQ(penX, hand.width(text));
        EXPECT_TRUE(written == drawn);
    }

    const std::filesystem::path art = MORVEK_SOURCE_DIR "/content/art";
    // Members are initialised in the order of declaration: `art` must precede `hand`, and `hand`
    // must precede `file`.
    const BookHand hand{art / "letters", Palette(art / "palette.txt")};
    const std::vector<uint8_t> file = hand.strokeFile();
};

TEST_F(BookHandTest, TheStrokeFileWritesCapitalsInRedAndAllElseInBlack) {
    expectWrittenAsDrawn(Capitals, Red);
    expectWrittenAsDrawn(Others, Black);
}

TEST_F(BookHandTest, NoCharacterTakesAByteThatTheWriterReadsAsSomethingElse) {
    const std::set<int> prefixes{39, 146, 180, 195, 196, 197};
    for (const std::string& character : splitCharacters(std::string(Capitals).append(Others))) {
        const int code = hand.encode(character).at(0);
        const bool getsAnAccent = code == 192 || code >= 224;
        EXPECT_FALSE(code < 44 || prefixes.contains(code) || getsAnAccent) << character;
    }
}

TEST_F(BookHandTest, ThePenRunsDownTheStemOfAnIAndDotsItLast) {
    std::vector<int> rows;
    for (const uint8_t dot : strokesOf('i')) {
        // Follows column 1 only and notes a row when it changes, so `rows` shows the order of
        // drawing: the stem in rows 5 to 11, then the dot in rows 2 and 3.
        if (dot < 0xF0 && (rows.empty() || rows.back() != dot >> 4) && (dot & 15) == 1) {
            rows.push_back(dot >> 4);
        }
    }
    EXPECT_EQ(rows, (std::vector{5, 6, 7, 8, 9, 10, 11, 2, 3}));
}

TEST_F(BookHandTest, RefusesACharacterThatItCannotWrite) {
    EXPECT_THROW(hand.encode("a€"), std::runtime_error);
}

}  // namespace
}  // namespace tools
