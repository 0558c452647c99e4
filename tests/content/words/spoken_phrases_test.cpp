#include <regex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "content/words/in_every_language.h"
#include "game/cast/friar.h"
#include "game/frame/keyboard.h"
#include "game/story/dialogue.h"

namespace {

/// Words without their markup, each with the face that says it: "3:AMEN.".
using Transcript = std::vector<std::string>;

void addWords(Transcript& transcript, int32_t speaker, const jstring& text) {
    std::istringstream words(toUtf8(text.replace(u"@", u" @")));
    for (std::string word; words >> word;) {
        if (word.starts_with('@')) {
            speaker = std::stoi(word.substr(1));
        } else if (word != "_" && word != "*") {
            transcript.push_back(std::to_string(speaker) + ":" + word);
        }
    }
}

class SpokenPhrases : public InEveryLanguage {
protected:
    /// Every phrase that has a speaker; the panel is given no others.
    static std::vector<int32_t> numbers() {
        std::vector<int32_t> spoken;
        for (int32_t number = 0; number < PhraseCount; ++number) {
            if (text(number).startsWith(u"@")) spoken.push_back(number);
        }
        return spoken;
    }

    static const jstring& text(int32_t number) { return (*Dialogue::phrases)[number]; }

    /// All that the panel shows until the phrase closes.
    static Transcript play(int32_t number, bool hurried) {
        // No page is up for more than a few ticks a character.
        const int32_t patience = 100 + 5 * text(number).length();
        Friar::playerHasControl = false;
        Game::paintCounter = 1;
        Dialogue::forceSay(static_cast<Phrase>(number));

        Transcript shown;
        for (int32_t tick = 0, pageEnd = 0; tick < patience && Dialogue::phraseShowing; ++tick) {
            if (std::exchange(pageEnd, Dialogue::wordIndex) != Dialogue::wordIndex) readPage(shown);
            Keyboard::spacePressed = hurried;
            Dialogue::updateDialogue();
        }
        EXPECT_FALSE(Dialogue::phraseShowing);
        return shown;
    }

    static void readPage(Transcript& shown) {
        const size_t before = shown.size();
        for (int32_t i = 0; i < Dialogue::panelLineCount; ++i) {
            EXPECT_LE(Dialogue::panelLines[i].trim().length(), Dialogue::LineLength);
            addWords(shown, Dialogue::speaker, Dialogue::panelLines[i]);
        }
        EXPECT_GT(shown.size(), before) << "a blank page";
    }
};
INSTANTIATE_TEST_SUITE_P(Words, SpokenPhrases, languageCodes(), namedByCode);

TEST_P(SpokenPhrases, ShowEveryWordWithItsSpeakersFaceAndClose) {
    ASSERT_GE(numbers().size(), 159u);
    for (const int32_t number : numbers()) {
        Transcript written;
        addWords(written, 0, text(number));
        for (const bool hurried : {false, true}) {
            SCOPED_TRACE("phrase " + std::to_string(number) + (hurried ? ", with Space" : ""));
            EXPECT_EQ(play(number, hurried), written);
        }
    }
}

TEST_P(SpokenPhrases, UseOnlyCharactersThatHaveAGlyphOfTheirOwn) {
    std::set<char16_t> characters;
    for (const int32_t number : numbers()) {
        const jstring letters =
            jstringFromUtf8(std::regex_replace(toUtf8(text(number)), std::regex("@[0-9]+|[ _*]"), ""));
        characters.insert(letters.begin(), letters.end());
    }

    // The blank comes first, so that a character which draws nothing counts as its double.
    characters.insert(u' ');
    // Kept as bytes: for PowerPC the standard library orders vectors of unsigned words by their first
    // quarter only, so that most glyphs would pass for doubles of the blank.
    std::set<std::string> pictures;
    for (const char16_t character : characters) {
        constexpr int32_t Size = 16;
        JImage cell(Size, Size, JImage::WithAlpha);
        JGraphics graphics = cell.getGraphics();
        BitmapFont::drawGlyph(character, 4, 4, graphics);
        const auto* bytes = reinterpret_cast<const char*>(cell.pixels);
        EXPECT_TRUE(pictures.emplace(bytes, bytes + sizeof *cell.pixels * Size * Size).second)
            << "code " << +character;
    }
}

}  // namespace
