/*
 * Holds the six languages' phrase tables against a catalogue of speakers, against the English
 * turns and against one another, then spot-checks hour names and labels. Speakers are read from
 * the markers inside the phrases themselves, so a lost or swapped marker in a translation shows up
 * as a wrong list of numbers. The tables are static and are filled by classInit, which has to run
 * before a table is read. The typed tests run once for each language; the plain ones at the end
 * name their classes directly.
 */
#include "texts/text_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// The values are the numbers that stand in the phrases' markers, so the order matters. Cellarer is
// 8 and Brunolt 10: no face here has 9.
enum Face {
    Friar,
    Novice,
    Herbalist,
    Abbot,
    Librarian,
    Assistant,
    Inquisitor,
    BlindMonk,
    Cellarer,
    Brunolt = 10,
    Villager,
    ElderFriar,
    Glazier
};

// One entry serves all the phrases whose speakers first appear in the same order; {Friar, Novice}
// and {Novice, Friar} are therefore separate entries.
struct Scenes {
    std::vector<int> faces;  ///< In the order in which they first speak.
    std::vector<int> phrases;
};

/// Whom the scripts have on stage for each phrase.
const std::vector<Scenes> Catalogue = {
    {{Friar}, {52,  65,  72,  76,  77,  79,  80,  81,  83,  88,  90,  102, 103, 104, 105, 124, 125, 134,
               135, 136, 137, 138, 139, 140, 141, 143, 144, 146, 147, 149, 150, 151, 152, 153, 154, 162}},
    {{Friar, Novice}, {78, 82, 89, 91, 127, 142, 160, 161}},
    {{Friar, Herbalist}, {56, 70, 71, 99, 106}},
    {{Friar, Assistant}, {75}},
    {{Friar, BlindMonk}, {128}},
    {{Friar, Cellarer}, {74, 157}},
    {{Friar, Brunolt}, {100}},
    {{Friar, Glazier}, {87, 98, 114, 123, 155}},
    {{Novice}, {9, 10, 16, 17, 33, 34, 36, 37, 48, 92}},
    {{Novice, Friar}, {108, 126, 131, 145, 148, 156, 163}},
    {{Novice, Friar, BlindMonk}, {133}},
    {{Herbalist}, {13, 32, 38, 47, 57, 58, 93, 107}},
    {{Herbalist, Friar}, {55, 69, 94, 95, 111}},
    {{Abbot}, {4,  5,  6,  11, 12, 14, 15, 18, 19, 20, 21, 22, 23, 24,  25,
               26, 27, 28, 30, 31, 35, 39, 40, 41, 59, 67, 84, 96, 112, 121}},
    {{Abbot, Friar}, {1, 68, 122}},
    {{Abbot, Friar, Inquisitor}, {120}},
    {{Librarian}, {7, 8, 29, 43, 44, 119}},
    {{Assistant}, {60}},
    {{Assistant, Friar, Glazier, BlindMonk}, {61}},
    {{Assistant, BlindMonk, Friar}, {62}},
    {{Inquisitor}, {109, 116, 117}},
    {{Inquisitor, Friar, Novice}, {110}},
    {{Inquisitor, Friar, Cellarer}, {113}},
    {{Inquisitor, Cellarer, Brunolt}, {118}},
    {{BlindMonk}, {42, 129, 130, 132}},
    {{Cellarer}, {49, 50, 51, 158}},
    {{Cellarer, Friar}, {159}},
    {{Brunolt}, {101}},
    {{Brunolt, Friar}, {54}},
    {{Villager}, {66}},
    {{ElderFriar}, {115}},
    {{ElderFriar, Friar}, {53, 85, 97}},
    {{Glazier}, {63, 86}},
    {{Glazier, Friar}, {64, 73}},
};

// Lists the speaker of each turn, repeats included: "@0 ... @1 ... @0 " gives 0, 1, 0. A marker
// counts only with the blank after its digits.
std::vector<int> speakersOf(const jstring& phrase) {
    static const std::regex marker("@([0-9]+) ");
    // The iterator refers to this string while it runs, so the converted text needs a name and
    // must outlive the loop.
    const std::string text = toUtf8(phrase);
    std::vector<int> speakers;
    for (std::sregex_iterator match(text.begin(), text.end(), marker), end; match != end; ++match) {
        speakers.push_back(std::stoi((*match)[1]));
    }
    return speakers;
}

// Keeps each number where it first occurs: 0, 1, 0, 8 becomes 0, 1, 8.
std::vector<int> withoutRepeats(const std::vector<int>& speakers) {
    std::vector<int> first;
    for (const int speaker : speakers) {
        if (std::ranges::count(first, speaker) == 0) first.push_back(speaker);
    }
    return first;
}

// Fills the English table beside the one under test, since the turns are compared with it. For
// EnglishTexts itself classInit runs twice, so it has to bear being repeated.
template <typename Texts>
class TextTableTest : public testing::Test {
protected:
    TextTableTest() {
        EnglishTexts::classInit();
        Texts::classInit();
    }
};
using Languages =
    testing::Types<SpanishTexts, EnglishTexts, ItalianTexts, FrenchTexts, GermanTexts, PolishTexts>;
TYPED_TEST_SUITE(TextTableTest, Languages);

TYPED_TEST(TextTableTest, EveryPhraseIsSpokenByThoseOnStageInTheSameTurnsAsInEnglish) {
    for (const Scenes& scenes : Catalogue) {
        for (const int number : scenes.phrases) {
            const std::vector<int> speakers = speakersOf(TypeParam::phrases[number]);
            // Checks who speaks, by first appearance. A phrase without markers gives an empty list
            // and fails, as each catalogue entry names at least one face.
            EXPECT_EQ(withoutRepeats(speakers), scenes.faces) << "phrase " << number;
            // Checks the turns themselves, which the line above cannot: 0, 1 and 0, 1, 0 have the
            // same first appearances.
            EXPECT_EQ(speakers, speakersOf(EnglishTexts::phrases[number])) << "phrase " << number;
        }
    }
}

TYPED_TEST(TextTableTest, TheRiddleOfTheMirrorStillLeadsToItsKeys) {
    // Takes out each blank followed by an underscore, so that these pairs cannot break up the
    // words searched for.
    const auto spoken = [](int number) {
        return std::regex_replace(toUtf8(TypeParam::phrases[number]), std::regex(" _"), "");
    };
    EXPECT_THAT(spoken(125), testing::HasSubstr("UBI IMAGO MENTITUR, DUORUM VERBORUM CAPITA PREME"));
    EXPECT_THAT(spoken(127), testing::HasSubstr("QUAERE RECONDITA"));
    // Q must stand alone between blanks, with a single R and a full stop somewhere after it.
    EXPECT_THAT(spoken(127), testing::ContainsRegex(" Q .* R\\."));
}

/// Every table, in the order of the game's language index.
std::vector<const JArr<jstring>*> everyLanguagesPhrases() {
    SpanishTexts::classInit();
    EnglishTexts::classInit();
    ItalianTexts::classInit();
    FrenchTexts::classInit();
    GermanTexts::classInit();
    PolishTexts::classInit();
    return {&SpanishTexts::phrases, &EnglishTexts::phrases, &ItalianTexts::phrases,
            &FrenchTexts::phrases,  &GermanTexts::phrases,  &PolishTexts::phrases};
}

// A table that was left half in another language shows here.
TYPED_TEST(TextTableTest, OnlyTheSilentPhrasesAreTheSameAsInAnotherLanguage) {
    const std::vector<const JArr<jstring>*> languages = everyLanguagesPhrases();
    for (size_t language = 0; language < languages.size(); ++language) {
        const JArr<jstring>* other = languages[language];
        // Compares addresses, not contents, so that just the table under test is skipped.
        if (other == &TypeParam::phrases) continue;
        SCOPED_TRACE("language " + std::to_string(language));
        std::vector<int> same;
        for (int number = 0; number < TypeParam::phrases.length; ++number) {
            if (TypeParam::phrases[number] == (*other)[number]) same.push_back(number);
        }
        // Numbers are gathered in ascending order and must be exactly these two. If phrase 50 were
        // also equal, the list would be 0, 50, 92 and fail; it fails too if either of the two
        // differs.
        EXPECT_THAT(same, testing::ElementsAre(0, 92));
    }
}

// Cuts one name out of a line of seven names with seven characters each: hour 6 takes characters
// 42 to 48. The length is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value.
template <typename Texts>
std::string hourName(int hour) {
    Texts::classInit();
    EXPECT_EQ(Texts::hoursLine.length, 49);
    return {Texts::hoursLine.begin() + 7 * hour, Texts::hoursLine.begin() + 7 * (hour + 1)};
}

// Blanks that pad a name to its seven characters are part of what is compared, as after "VlPRES"
// and on both sides of "NOC".
TEST(TextTables, EachClassHasItsOwnLanguagesHoursWithTheirLigatureCodes) {
    EXPECT_EQ(hourName<J_k>(6), "KOMPLET");
    EXPECT_EQ(hourName<J_l>(6), "COMbcNE");
    EXPECT_EQ(hourName<J_m>(6), "COMdefg");
    EXPECT_EQ(hourName<J_n>(5), "VlPRES ");
    EXPECT_EQ(hourName<J_o>(6), "COMbETA");
    EXPECT_EQ(hourName<J_p>(0), "  NOC  ");
}

// The blank before "PROCENT" and the one after the colon of "DŹWIĘK:" belong to the labels, so
// trimming a table's texts would fail here.
TEST(TextTables, LabelsKeepTheirAccentsAndTheirOuterBlanks) {
    PolishTexts::classInit();
    EXPECT_EQ(toUtf8(PolishTexts::scoreTexts[1]), " PROCENT");
    EXPECT_EQ(toUtf8(PolishTexts::yesNo[1]), "TAK");
    EXPECT_EQ(toUtf8(PolishTexts::controlModes[1]), "KIERUNKOWE");
    EXPECT_EQ(toUtf8(PolishTexts::soundModes[0]), "GŁOSY,EFEKTY");
    EXPECT_EQ(toUtf8(PolishTexts::menuItems[3]), "DŹWIĘK: ");
    EXPECT_EQ(toUtf8(PolishTexts::menuItems[9]), "WYJDŹ");
}

}  // namespace
