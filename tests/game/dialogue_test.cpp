/*
 * Checks how spoken phrases are cut into lines and pages, how long the pages stay, and how text is
 * drawn from a bitmap font. The speech tests write a text into the phrase table, force it to be
 * said and collect its pages with speakToTheEnd. The font tests draw onto a blank image and read
 * the dots back. In a phrase, @ and a number name the speaker, _ ends a page and * ends a line.
 */
#include <gmock/gmock.h>

#include "game/cast/friar.h"
#include "game/on_empty_stage.h"
#include "presentation/overlays/scoreboard.h"
#include "support/spoken_pages.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using Lines = std::vector<std::string>;

class Speech : public OnEmptyStage {
protected:
    static void write(Phrase phrase, const jstring& text) { (*Dialogue::phrases)[numberOf(phrase)] = text; }
    // Borrows the table entry of ComeHere for the text. The phrase is forced, so it interrupts one
    // that is already showing, unlike Dialogue::say.
    static void say(const jstring& text) {
        write(Phrase::ComeHere, text);
        Dialogue::forceSay(Phrase::ComeHere);
    }
    static std::vector<Lines> pagesOf(const jstring& text) {
        say(text);
        std::vector<Lines> pages;
        for (const SpokenPage& page : speakToTheEnd()) pages.push_back(page.lines);
        EXPECT_FALSE(Dialogue::phraseShowing);
        return pages;
    }
    static auto staysFor(int32_t ticks) { return Field(&SpokenPage::ticks, ticks); }
    static auto isSaidBy(int32_t face) { return Field(&SpokenPage::speaker, face); }
};

std::string letters(size_t count) {
    return std::string(count, 'A');
}

jstring text(const std::string& utf8) {
    return jstringFromUtf8(utf8);
}

// The first line is 30 + 1 + 4 = 35 characters; the space after it does not count against the
// limit. "C " and the 34 letters would make 36, so the long word moves on, and as two lines are
// full it opens a new page. The D would again be the 36th character.
TEST_F(Speech, LinesHoldThirtyFiveColumnsAndPagesTwoLines) {
    const std::string full = letters(30) + " BBBB";
    EXPECT_THAT(pagesOf(text("@3 " + full + " C " + letters(34) + " D")),
                ElementsAre(Lines{full + ' ', "C "}, Lines{letters(34) + ' ', "D "}));
}

// The marks stay in the text of their line. FOUR gets a page of its own because TWO and THREE
// already fill two lines.
TEST_F(Speech, MarksEndLinesAndPages) {
    EXPECT_THAT(pagesOf(u"@3 ONE_ TWO* THREE* FOUR"),
                ElementsAre(Lines{"ONE_ "}, Lines{"TWO* ", "THREE* "}, Lines{"FOUR "}));
}

TEST_F(Speech, EverySpeakerGetsAPageOfHisOwnAndNoneIsBlank) {
    // Two lines of exactly 35 fill a page to its end, where a change of speaker could otherwise
    // leave a blank page in between.
    const std::string fullPage = letters(35) + ' ' + letters(35);
    say(text("@3 YES.@0 NO. @12 " + fullPage + "@1 " + fullPage + " @7 END"));
    EXPECT_THAT(speakToTheEnd(),
                ElementsAre(isSaidBy(3), isSaidBy(0), isSaidBy(12), isSaidBy(1), isSaidBy(7)));
}

TEST_F(Speech, AShortPageStaysFortyTicksEvenWhenItIsTheFirst) {
    // The second page has 31 characters with the first space and 16 with the mark and the last
    // space, less the one already spoken: 46 ticks. END and its space make 4, less one, plus 17
    // for closing: 20.
    say(text("@3 ONE_ " + letters(30) + ' ' + letters(14) + "_ END"));
    // The tick that ends a pause already speaks the first character of the next page, and then turns to it.
    // The last page has no pause, but 17 ticks in which it closes.
    EXPECT_THAT(speakToTheEnd(), ElementsAre(staysFor(40 + 1), staysFor(31 + 16 - 1), staysFor(3 + 17)));
}

TEST_F(Speech, SpaceTurnsThePageOnlyInAScene) {
    say(u"@3 ONE_ TWO_ THREE");
    EXPECT_GE(speakToTheEnd(/*pressingSpace=*/true).front().ticks, 40);

    Friar::takeControlFromPlayer();
    say(u"@3 ONE_ TWO_ THREE");
    EXPECT_THAT(speakToTheEnd(/*pressingSpace=*/true), ElementsAre(staysFor(1), staysFor(1), staysFor(2)));
}

TEST_F(Speech, SpaceDuringAPauseLosesNothingOfTheNextPage) {
    Friar::takeControlFromPlayer();
    say(u"@3 ONE_ TWO");
    // Twenty ticks fall inside the 40 of the first page, so the space bar cuts its pause short.
    // That tick speaks the T, which leaves "WO " and the 17 closing ticks.
    repeat(20, speechTick);
    Keyboard::spacePressed = true;
    speechTick();
    EXPECT_THAT(speakToTheEnd(), ElementsAre(staysFor(3 + 17)));
}

TEST_F(Speech, SayWaitsItsTurnAndAListGoesOnAfterAnInterruption) {
    write(Phrase::ToChurch, u"@1 FIRST");
    write(Phrase::ToRefectory, u"@2 SECOND");
    Dialogue::sayList({Phrase::ToChurch, Phrase::ToRefectory});
    EXPECT_FALSE(Dialogue::say(Phrase::LetUsPray));
    EXPECT_EQ(phraseOnShow(), Phrase::ToChurch);

    // The interruption drops FIRST for good, but the list then goes on with SECOND. After that the
    // list is used up, so AGAIN is followed by nothing.
    say(u"@3 SILENCE");
    EXPECT_THAT(speakToTheEnd(), ElementsAre(isSaidBy(3), isSaidBy(2)));
    say(u"@3 AGAIN");
    EXPECT_THAT(speakToTheEnd(), ElementsAre(isSaidBy(3)));
}

TEST_F(Speech, APhraseWhoseWordsOrTextRunOutCloses) {
    const std::string longPage = "@3 " + letters(30) + ' ' + letters(30);
    const std::string awkward[] = {"", "@3", longPage + "   ", longPage + " AAAA _",
                                   "@3 " + letters(50) + " B"};
    for (const std::string& phrase : awkward) {
        SCOPED_TRACE(phrase);
        EXPECT_NO_THROW(pagesOf(text(phrase)));
    }
    // A word longer than 35 columns is not split: it overruns its line, and the next word starts a
    // new one.
    EXPECT_THAT(pagesOf(text("@3 " + letters(50) + " B")), ElementsAre(Lines{letters(50) + ' ', "B "}));
}

TEST_F(Speech, ThePanelShowsTheSpeakersFaceAndDoesWithoutItsPictures) {
    say(u"@13 A");
    Dialogue::pageCharsLeft = 0;
    Dialogue::drawFacePanel();
    const JImage& faces = *Dialogue::facesImage;
    // Faces are 20 pixels wide and lie side by side, so face 13 starts at column 260. The loop
    // compares the diagonal, without the alpha byte.
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(pixelAt(6 + i, 153 + i), faces.pixels[i * faces.width + 13 * 20 + i] & 0xFFFFFF);
    }

    Dialogue::facesImage = Dialogue::panelBackground = nullptr;
    say(u"@13 A");
    EXPECT_EQ(errorsDuring([] { steps(); }), "");
}

/// A font whose every cell has one dot, in its corner, with the cell's code for a colour.
class Font : public testing::Test {
protected:
    struct Dot {
        uint32_t code;
        int32_t x, y;

        bool operator==(const Dot&) const = default;
    };

    Font() {
        // Cells are 8 pixels wide and begin with '-' (45), so 'A' (65) has its dot at 20 * 8 = 160
        // in the top row.
        for (uint32_t code = '-'; code < 128; ++code) cells.pixels[(code - '-') * 8] = colorBlack | code;
        Scoreboard::currentFont = &cells;
    }
    // The image goes away with the test, so the shared pointer to it must be cleared.
    ~Font() override { Scoreboard::currentFont = nullptr; }

    static std::vector<Dot> dotsOf(const jstring& text, int32_t x, int32_t y) {
        JImage paper(320, 100, JImage::WithAlpha);
        JGraphics graphics = paper.getGraphics();
        BitmapFont::drawString(text, x, y, graphics);
        std::vector<Dot> dots;
        // The scan goes row by row, so dots come out from top to bottom: a mark above a letter
        // precedes it, one below follows it.
        for (int32_t i = 0; i < paper.width * paper.height; ++i) {
            if (paper.pixels[i] != 0) {
                dots.push_back({paper.pixels[i] & 0xFF, i % paper.width, i / paper.width});
            }
        }
        return dots;
    }

    JImage cells{8 * (128 - '-'), 8, JImage::WithAlpha};
};

TEST_F(Font, AccentedCapitalsAreALetterAndAMark) {
    EXPECT_THAT(dotsOf(u"Á", 100, 50), ElementsAre(Dot{96, 100, 48}, Dot{'A', 100, 50}));
    EXPECT_THAT(dotsOf(u"Ą", 100, 50), ElementsAre(Dot{'A', 100, 50}, Dot{116, 100, 52}));
    EXPECT_THAT(dotsOf(u"Ç", 100, 50), ElementsAre(Dot{106, 100, 51}));
    // The space and the star draw nothing but still take 8 columns each, which puts the comma at
    // 100 + 16.
    EXPECT_THAT(dotsOf(u" *,", 100, 50), ElementsAre(Dot{60, 116, 50}));
}

TEST_F(Font, CentringCountsTheWholeTextAndBreaksReturnToItsLeft) {
    // Five characters, breaks included, are 40 pixels wide, and (320 - 40) / 2 = 140. Here _ moves
    // down 10 rows and % moves down 14.
    EXPECT_THAT(dotsOf(u"A_B%C", BitmapFont::Centred, 10),
                ElementsAre(Dot{'A', 140, 10}, Dot{'B', 140, 20}, Dot{'C', 140, 34}));
}

}  // namespace
