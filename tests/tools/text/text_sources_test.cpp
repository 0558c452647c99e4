/*
 * Feeds small source texts to the readers of phrases, labels and parchment, and checks both what
 * they produce and how they refuse a fault. Faulty phrases and labels go through files in a
 * scratch folder, because the messages must name the file; parchment prose is handed over as lines
 * that carry their own file name and number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "support/scratch_folder.h"
#include "text/labels.h"
#include "text/parchment.h"
#include "text/phrases.h"

namespace tools::text {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

// Matches part of the message only, so the folder's path may stand in front of the file name.
auto refusal(const std::string& message) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(message));
}

// Calls itself once for each copy, so `times` must not be negative.
std::string repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + repeated(text, times - 1);
}

TEST(Phrases, AreSetInCapitalsAndInPagesThatEndWithASentence) {
    // A line holds 35 letters and a page two lines. "THE FIRST LINE IS EXACTLY THIS LONG." has 36,
    // so its last word wraps and the next sentence no longer fits beside it; "THE FIRST LINE IS
    // JUST ABOUT RIGHT." has 35, as does the sentence after it, and both share a page.
    const std::pair<TextView, TextView> cases[] = {
        {u"@0 Größe,  żółć. @13 ¿Él?", u"@0 GRÖßE, ŻÓŁĆ.@13 ¿ÉL?"},
        {u"@3 Sit. _ Eat.", u"@3 SIT. _ EAT."},
        // The page turns at the stop when a line is one letter too long, and not when both are just full.
        {u"@0 The first line is exactly this long. And so is the second line, as well.",
         u"@0 THE FIRST LINE IS EXACTLY THIS LONG. _ AND SO IS THE SECOND LINE, AS WELL."},
        {u"@0 The first line is just about right. And so is the second line, as well.",
         u"@0 THE FIRST LINE IS JUST ABOUT RIGHT. AND SO IS THE SECOND LINE, AS WELL."},
        // A forced line end uses up the first line.
        {u"@0 Yes. * This does not fit on one line. No, not at all.",
         u"@0 YES. * THIS DOES NOT FIT ON ONE LINE. _ NO, NOT AT ALL."},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(inQuotes(compilePhrase({}, source)), inQuotes(expected));
    }
}

/// A phrases.txt with phrase N on line N + 1, in which one line is replaced.
std::string phrasesWith(int replaced, const std::string& replacement) {
    std::string file = "# heading\n";
    for (int number = 1; number <= 163; ++number) {
        // An empty replacement leaves a blank line, so later phrases keep their line numbers; one
        // with a line break in it pushes them down by one.
        file += (number == replaced ? replacement : std::to_string(number) + "\t@0 Amen.") + "\n";
    }
    return file;
}

TEST(Phrases, WhatWouldTroubleThePanelIsRefusedWithItsFileAndLine) {
    const struct {
        int number;
        std::string line, message;
    } cases[] = {
        {7, "", ":9: phrase 7 is missing"},
        {163, "", ":163: phrase 163 is missing"},
        {7, "6\t@0 Amen.", ":8: phrase 6 is repeated"},
        {163, "163\t@0 Amen.\n164\t@0 Amen.", ":165: there is no phrase 164"},
        {7, "7 @0 Amen.", ":8: expected a number, a tab"},
        {7, "7\t", ":8: the phrase is empty"},
        {7, "7\tAmen.", ":8: the phrase must begin with its speaker"},
        {7, "7\t@9 Amen.", ":8: '@9' is not a speaker"},
        {7, "7\t@0 @1 Amen.", ":8: a speaker has nothing to say"},
        {7, "7\t@0 Amen. _", ":8: '_' and '*' must stand between"},
        {7, "7\t@0 * Amen.", ":8: '_' and '*' must stand between"},
        {7, "7\t@0 So * _ be it.", ":8: '_' and '*' must stand between"},
        {7, "7\t@0 Noël.", ":8: unknown character 'ë'"},
        {7, "7\t@0 Well…", ":8: unknown character '…'"},
        {7, "7\t@0 Psalm 23.", ":8: unknown character '2'"},
        {7, "7\t@0 Caf\xE9", ":8: not UTF-8"},
        {7, "7\t@0 " + repeated("A", 36), ":8: '" + repeated("A", 36) + "' is longer"},
    };
    const ScratchFolder folder;
    const auto read = [&] { return readPhrases(folder.path("phrases.txt")); };
    for (const auto& [number, line, message] : cases) {
        folder.write("phrases.txt", phrasesWith(number, line));
        EXPECT_THAT(read, refusal("phrases.txt" + message));
    }
    // Each Ż takes two bytes in UTF-8, so these 35 letters are 70 bytes: the limit counts
    // characters. The result has one entry more than the file's 163 phrases.
    folder.write("phrases.txt", phrasesWith(7, "7\t@0 " + repeated("Ż", 35)));
    EXPECT_THAT(read(), SizeIs(164));
}

TEST(Labels, FaultsAreRefusedWithTheirFile) {
    // The key is the whole content of the file. A table with too few texts is reported without a
    // line number, unlike a fault within a line.
    const std::map<std::string, std::string> cases = {
        {"colours\t\"RED\"", ":1: there is no table colours"},
        {"yesNo\t\"NO\" \"YES", ":1: a quote is not closed"},
        {"yesNo\t\"No\"", ":1: unknown character in 'No'"},
        {"hoursLine\t\"NIGHT\"", ":1: 'NIGHT' is not seven cells"},
        {"scoreTexts\t\"ONE\"", ": scoreTexts needs 4 texts"},
    };
    const ScratchFolder folder;
    for (const auto& [file, message] : cases) {
        folder.write("labels.txt", file);
        EXPECT_THAT([&] { readLabels(folder.path("labels.txt")); }, refusal("labels.txt" + message));
    }
}

class ParchmentLayout : public testing::Test {
protected:
    std::vector<Page> layOut(const std::vector<std::string>& paragraphs) const {
        std::vector<SourceLine> prose;
        for (const std::string& text : paragraphs) {
            prose.push_back({"tale.txt", static_cast<int>(prose.size()) + 1, text});
        }
        return layOutParchment(prose, hand);
    }

    // Must be declared before `longWord`, which measures an m with it. The division rounds down
    // and one letter is added, which always passes the half: if a line were 100 wide and an m 7,
    // it would take 7 + 1 = 8 letters, 56 wide.
    const BookHand hand{MORVEK_SOURCE_DIR "/content/art/letters",
                        Palette(MORVEK_SOURCE_DIR "/content/art/palette.txt")};
    /// More than half a line, so that no two share one.
    const std::string longWord = repeated("m", BookHand::LineWidth / 2 / hand.width("m") + 1);
};

TEST_F(ParchmentLayout, WrapsByThePensAdvancesAndNeverTurnsABlankLeaf) {
    EXPECT_THAT(layOut({"a " + longWord + " " + longWord + " b", "c", "---", "d"}),
                ElementsAre(ElementsAre("a " + longWord, longWord + " b", "c"), ElementsAre("d")));
    // Each long word takes a line to itself and a page holds 11 lines, so the twelfth goes to a
    // second page.
    EXPECT_THAT(layOut({repeated(longWord + " ", 12)}), ElementsAre(SizeIs(11), SizeIs(1)));
    // The page is already full when the first "---" comes, and nothing follows the last one;
    // neither may add an empty page.
    EXPECT_THAT(layOut({repeated(longWord + " ", 11), "---", "d", "---"}),
                ElementsAre(SizeIs(11), SizeIs(1)));
    // Byte 13 separates lines, 10 separates pages and 26 ends the text; no separator precedes that
    // end.
    EXPECT_THAT(encodeParchment({{"a b", "c"}, {"d"}}, hand),
                ElementsAre('a', ' ', 'b', 13, 'c', 10, 'd', 26));
}

TEST_F(ParchmentLayout, RefusesWhatThePenCannotWrite) {
    EXPECT_THAT([&] { layOut({"fine", "5 €"}); }, refusal("tale.txt:2: unknown character '€'"));
    // Without a space between them the two words are one, wider than a line, and it is refused
    // rather than broken.
    EXPECT_THAT([&] { layOut({longWord + longWord}); }, refusal("is wider than the page"));
}

}  // namespace
}  // namespace tools::text
