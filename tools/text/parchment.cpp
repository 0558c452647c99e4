/*
 * Lays prose out in pages and encodes them for the parchment. layOutParchment wraps each paragraph
 * by the widths of the hand and opens a page when the last one is full or the source asks for it;
 * encodeParchment joins the lines with control codes. Both need the same hand, because only the
 * first checks that it has the characters.
 */
#include "text/parchment.h"

namespace tools::text {
namespace {

constexpr std::string_view TurnPage = "---";

constexpr uint8_t NewPage = 10;
constexpr uint8_t NewLine = 13;
constexpr uint8_t EndOfText = 26;

void checkWord(const SourceLine& paragraph, const std::string& word, const BookHand& hand) {
    for (const std::string& character : splitCharacters(word)) {
        if (!hand.has(character)) paragraph.fail("unknown character '" + character + "' in '" + word + "'");
    }
    // wrap relies on this when it gives a word a new line without measuring it.
    if (hand.width(word) > BookHand::LineWidth) paragraph.fail("'" + word + "' is wider than the page");
}

std::vector<std::string> wrap(const SourceLine& paragraph, const BookHand& hand) {
    std::vector<std::string> lines;
    for (const std::string& word : paragraph.words()) {
        checkWord(paragraph, word, hand);
        // The joined line is measured as a whole, blank included, and may fill the width exactly.
        if (!lines.empty() && hand.width(lines.back() + ' ' + word) <= BookHand::LineWidth) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

}  // namespace

std::vector<Page> layOutParchment(const std::vector<SourceLine>& prose, const BookHand& hand) {
    std::vector<Page> pages(1);
    for (const SourceLine& paragraph : prose) {
        if (paragraph.text == TurnPage) {
            pages.emplace_back();
            continue;
        }
        for (const std::string& line : wrap(paragraph, hand)) {
            // A page is opened only when a line needs it, so a paragraph that just fills one
            // leaves no blank page behind.
            if (pages.back().size() == BookHand::LinesPerPage) pages.emplace_back();
            pages.back().push_back(line);
        }
    }
    // A page turn at either end of the prose, or two in a row, leaves an empty page, which goes
    // here.
    std::erase(pages, Page{});
    return pages;
}

std::vector<uint8_t> encodeParchment(const std::vector<Page>& pages, const BookHand& hand) {
    // No page ends in a new line: after the last line of a full page, that would turn a blank leaf.
    std::vector<uint8_t> bytes;
    for (const Page& page : pages) {
        for (const std::string& line : page) {
            // Compares addresses, since two lines of a page may read alike. Pages of a, b and of c
            // become a 13 b 10 c 26.
            if (!bytes.empty()) bytes.push_back(&line == &page.front() ? NewPage : NewLine);
            const std::vector<uint8_t> letters = hand.encode(line);
            bytes.insert(bytes.end(), letters.begin(), letters.end());
        }
    }
    bytes.push_back(EndOfText);
    return bytes;
}

}  // namespace tools::text
