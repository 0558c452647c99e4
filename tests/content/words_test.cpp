/*
 * Runs each language's spoken phrases and both parchments through the code that draws them, and
 * compares the outcome with the written text or with a bare page. For the phrases, `appendWords`
 * turns the text and the pages shown into the same kind of script, so that line and page breaks
 * drop out of the comparison. The parchments are painted into images of the test's own. Dialogue,
 * keys and parchment progress are static state, so a text must be started before it is stepped
 * through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/cast/friar.h"
#include "game/frame/keyboard.h"
#include "game/story/dialogue.h"
#include "native/frame.h"
#include "presentation/screens/parchment.h"
#include "support/game_fixture.h"
#include "support/spoken_pages.h"

// Every language's phrases and parchments, put through the code that shows them.

namespace {

class Words : public InGame, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { startPlaying({GetParam()}); }
};

/// The phrases without a speaker are shown by nothing.
std::vector<int32_t> spokenPhrases() {
    std::vector<int32_t> numbers;
    for (int32_t number = 0; number < PhraseCount; ++number) {
        if ((*Dialogue::phrases)[number].startsWith(u"@")) numbers.push_back(number);
    }
    return numbers;
}

/// Each word with the face that is to say it, as "3:WORD".
void appendWords(std::vector<std::string>& script, const jstring& text, int32_t speaker) {
    // The added space parts a marker from a word it is glued to. Starting with speaker 3, "AMEN@5
    // PAX" gives "3:AMEN" and "5:PAX". The speaker is a copy, so a change of face lasts until the
    // end of this call and the caller must pass the right one for each line.
    for (const jstring& word : text.replace(u"@", u" @").replaceChar(u'_', u' ').split(u" ")) {
        if (word.startsWith(u"@")) {
            speaker = parseInt(word.substring(1));
        } else if (word.length() > 0) {
            script.push_back(std::to_string(speaker) + ':' + toUtf8(word));
        }
    }
}

bool leavesInk(char16_t character) {
    JImage paper(16, 16, JImage::WithAlpha);
    JGraphics graphics = paper.getGraphics();
    BitmapFont::drawGlyph(character, 4, 4, graphics);
    // Any pixel other than 0 counts as ink, so this relies on a new image with alpha being all
    // zeros.
    return std::any_of(paper.pixels, paper.pixels + 16 * 16, [](uint32_t pixel) { return pixel != 0; });
}

TEST_P(Words, EveryPhraseShowsAllItsWordsUnderTheRightFacesAndCloses) {
    Friar::takeControlFromPlayer();
    // Without a lower limit, a list that came out empty would let the loop below pass without
    // checking a phrase.
    ASSERT_GT(spokenPhrases().size(), 150U);
    for (const int32_t number : spokenPhrases()) {
        for (const bool withSpace : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phrase " << number << (withSpace ? " with Space" : ""));
            std::vector<std::string> written;
            // The 0 is never seen in the script: each of these phrases begins with a marker, which
            // replaces it before the first word.
            appendWords(written, (*Dialogue::phrases)[number], 0);

            std::vector<std::string> shown;
            Dialogue::startPhrase(number);
            for (const SpokenPage& page : speakToTheEnd(withSpace)) {
                const size_t before = shown.size();
                for (const std::string& line : page.lines) {
                    EXPECT_LE(jstringFromUtf8(line).trim().length(), Dialogue::LineLength) << line;
                    appendWords(shown, jstringFromUtf8(line), page.speaker);
                }
                // The comparison of the scripts would not notice an empty page, since it adds no
                // words to either side.
                EXPECT_GT(shown.size(), before) << "a blank page";
            }
            EXPECT_FALSE(Dialogue::phraseShowing);
            EXPECT_EQ(shown, written);
        }
    }
}

TEST_P(Words, EveryCharacterOfThePhrasesHasAGlyph) {
    std::set<char16_t> used;
    for (const int32_t number : spokenPhrases())
        used.insert((*Dialogue::phrases)[number].begin(), (*Dialogue::phrases)[number].end());
    // The space draws nothing and `_` has code 95, which counts as a borrowed cell below, so both
    // would fail if they stayed. The digits of the speaker markers do stay in the set and need
    // glyphs too.
    for (const char16_t markup : {u' ', u'@', u'_', u'*'})
        used.erase(markup);

    // Codes 60 to 62 and 91 to 127 fail even when their cell draws something, which takes in the
    // plain lowercase letters. A code from 128 up, such as 241 for ñ, needs only to leave ink.
    for (const char16_t character : used) {
        // These cells hold the accents and other signs, so their own codes would come out as something else.
        const bool borrowedCell =
            (character >= u'<' && character <= u'>') || (character > u'Z' && character < 128);
        EXPECT_TRUE(leavesInk(character) && !borrowedCell) << toUtf8(jstring(u"") + character);
    }
}

/// The pixels of `page` that differ from the bare parchment must lie on the parchment, clear of its edges.
void expectInkOnlyOnThePage(const JImage& page, const JImage& bare) {
    constexpr int32_t Margin = 4;
    int32_t inked = 0;
    for (int32_t y = 0; y < PictureHeight; ++y) {
        for (int32_t x = 0; x < PictureWidth; ++x) {
            if (page.pixels[y * PictureWidth + x] == bare.pixels[y * PictureWidth + x]) continue;
            ++inked;
            const int32_t across = x - Parchment::pictureX;
            const int32_t down = y - Parchment::pictureY;
            // The first stray pixel ends this function, so one bad page gives one failure and not
            // thousands. The calling test goes on.
            ASSERT_TRUE(across >= Margin && across < Parchment::pictureWidth - Margin && down >= Margin &&
                        down < Parchment::pictureHeight - Margin)
                << "ink at " << x << ", " << y;
        }
    }
    EXPECT_GT(inked, 0) << "a blank page";
}

TEST_P(Words, BothParchmentsAreWrittenToTheirEndInsideThePage) {
    constexpr int32_t Patience = 100000;
    JImage page(PictureWidth, PictureHeight, JImage::Opaque);
    JImage bare(PictureWidth, PictureHeight, JImage::Opaque);
    JImage unseen(1, 1, JImage::Opaque);
    JGraphics onPage = page.getGraphics();
    JGraphics onBare = bare.getGraphics();
    JGraphics back = unseen.getGraphics();
    // Only `bare` gets its background here. On `page` it has to come from `paintParchment`, or the
    // whole background would count as ink.
    Parchment::drawParchmentBackground(onBare, back);
    Keyboard::ctrlHeld = true;

    for (const auto startText : {Parchment::startFirstText, Parchment::startFinalText}) {
        startText();
        testing::internal::CaptureStdout();
        for (int32_t frame = 0; frame < Patience && Parchment::parchmentState != Parchment::Idle; ++frame) {
            // A full page is checked before the next paint, which may already change it. The last
            // page ends in Idle and not in NewPage, so it is checked after the loop.
            if (Parchment::parchmentState == Parchment::NewPage) expectInkOnlyOnThePage(page, bare);
            Parchment::paintParchment(onPage, back);
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a character that the pen does not know";
        expectInkOnlyOnThePage(page, bare);
        EXPECT_EQ(Parchment::parchmentState, Parchment::Idle);
        EXPECT_EQ(Parchment::textPos, Parchment::currentText->length - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::Values("es", "en", "it", "fr", "de", "pl"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
