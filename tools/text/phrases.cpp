/*
 * Reads numbered phrases and compiles each into the text for the panel. readPhrases keeps the
 * numbers in step with the size of its vector and hands the text after the tab to compilePhrase,
 * which puts it in capitals, splits it into words and cuts these at the speakers' markers.
 * compileSpeech checks what each speaker says before setPages divides it into pages.
 */
#include "text/phrases.h"

#include <algorithm>
#include <array>

#include "text/panel_pages.h"
#include "texts/text_literals.h"

namespace tools::text {
namespace {

constexpr char16_t Marker = u'@';
constexpr auto Speakers = std::to_array<TextView>(
    {u"@0", u"@1", u"@2", u"@3", u"@4", u"@5", u"@6", u"@7", u"@8", u"@10", u"@11", u"@12", u"@13"});

/// These never reach the panel, so they may do without a speaker.
constexpr std::array Unattributed = {2, 3, 45, 46};

// Looks at the first character alone, so that a wrong speaker such as @9 is refused by
// compilePhrase and not set as speech. It serves for a whole phrase too, and needs at least one
// character.
bool isMarker(const Text& word) {
    return word.front() == Marker;
}

bool isBreak(const Text& word) {
    return word == PageEnd || word == LineEnd;
}

void checkWord(const SourceLine& line, const Text& word) {
    // The break signs are not in the panel's font and would fail the check below.
    if (isBreak(word)) return;
    if (word.size() > PanelColumns) line.fail(inQuotes(word) + " is longer than a line of the panel");
    const auto stranger = std::ranges::find_if_not(word, inPanelFont);
    if (stranger != word.end()) {
        line.fail("unknown character " + inQuotes({&*stranger, 1}) + " in " + inQuotes(word));
    }
}

Text compileSpeech(const SourceLine& line, std::span<const Text> words) {
    // Must come before the look at the first and last word. It also catches two markers in a row,
    // which leave no words between them.
    if (words.empty()) line.fail("a speaker has nothing to say");
    const auto twoBreaks = [](const Text& left, const Text& right) {
        return isBreak(left) && isBreak(right);
    };
    if (isBreak(words.front()) || isBreak(words.back()) ||
        std::ranges::adjacent_find(words, twoBreaks) != words.end()) {
        line.fail("'_' and '*' must stand between two words");
    }
    for (const Text& word : words) {
        checkWord(line, word);
    }
    return setPages(words);
}

}  // namespace

Text compilePhrase(const SourceLine& line, TextView source) {
    Text capitals(source);
    // Comes before the checks, because the font has no small letters.
    std::ranges::transform(capitals, capitals.begin(), capital);
    const std::vector<Text> words = splitWords(capitals);
    if (words.empty()) line.fail("the phrase is empty");

    Text phrase;
    // Each round takes one speaker and the words up to the next marker; only the first round can
    // lack a marker. "@1 yes @2 no" becomes "@1 YES@2 NO".
    for (auto next = words.begin(); next != words.end();) {
        if (isMarker(*next)) {
            if (std::ranges::count(Speakers, *next) == 0) line.fail(inQuotes(*next) + " is not a speaker");
            phrase += *next++ + u' ';
        }
        const auto end = std::find_if(next, words.end(), isMarker);
        phrase += compileSpeech(line, {next, end});
        next = end;
    }
    return phrase;
}

std::vector<Text> readPhrases(const std::filesystem::path& path) {
    // Phrase 0 is there from the start, so the size is always the number expected next.
    std::vector<Text> phrases(1);
    // Gives the check after the loop a place to fail at, even when the file has no lines.
    SourceLine last{path.string(), 1, ""};
    for (const SourceLine& line : readSource(path)) {
        const size_t tab = line.text.find('\t');
        if (tab == std::string::npos) line.fail("expected a number, a tab and the text");
        const int number = line.toInt(line.text.substr(0, tab));
        const int expected = static_cast<int>(phrases.size());
        // With 5 expected, 3 is repeated or out of order and 7 means that 5 is missing. The check
        // for a full table stands between the two, so that a number past the end is not reported
        // as a gap.
        if (number < expected) line.fail("phrase " + std::to_string(number) + " is repeated or out of order");
        if (phrases.size() == TextLiterals::PhraseCount) {
            line.fail("there is no phrase " + std::to_string(number));
        }
        if (number > expected) line.fail("phrase " + std::to_string(expected) + " is missing");

        // The tab was found in bytes and is used here in characters. The two agree because only a
        // number stands before it.
        phrases.push_back(compilePhrase(line, decode(line).substr(tab + 1)));
        if (!isMarker(phrases.back()) && std::ranges::count(Unattributed, number) == 0) {
            line.fail("the phrase must begin with its speaker");
        }
        last = line;
    }
    if (phrases.size() < TextLiterals::PhraseCount) {
        last.fail("phrase " + std::to_string(phrases.size()) + " is missing");
    }
    return phrases;
}

}  // namespace tools::text
