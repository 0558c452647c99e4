/*
 * Divides a speech into pages at the least total cost. setPages cuts the words at the page ends
 * that the source forces, and setFreely sets each stretch between them on its own, trying the
 * pages that fitsOnPage allows and weighing where each one stops. The page ends it chooses are
 * written into the text as words of their own, like those from the source.
 */
#include "text/panel_pages.h"

#include <algorithm>
#include <limits>

namespace tools::text {
namespace {

constexpr int PanelLines = 2;

// Costs are in speech ticks, of which the panel spends one on a character.
constexpr int ShortestPage = 40;
constexpr int PageTurn = 10;
constexpr int TurnInsideSentence = 14;
constexpr int TurnInsideClause = 45;
/// An article or a preposition should not be parted from its noun.
constexpr int TurnAfterSmallWord = 60;
constexpr size_t SmallWord = 3;

// Wraps as it counts. The column includes the blank after a word, so words of 20 and 14 characters
// share a line, 21 + 14 = 35, and 20 and 15 do not.
bool fitsOnPage(std::span<const Text> words) {
    int lines = 1;
    size_t column = 0;
    for (const Text& word : words) {
        if (column + word.size() > PanelColumns) {
            ++lines;
            column = 0;
        }
        // A line end fills the line, so that the next word has to start another.
        column = word == LineEnd ? PanelColumns : column + word.size() + 1;
    }
    return lines <= PanelLines;
}

// The word must not be empty. "HOUSE." costs 0, "HOUSE," 14, "HOUSE" 45 and "THE" 60.
int costOfTurnAfter(const Text& word) {
    if (TextView(u".!?").find(word.back()) != TextView::npos) return 0;
    if (TextView(u",;:").find(word.back()) != TextView::npos) return TurnInsideSentence;
    return word.size() <= SmallWord ? TurnAfterSmallWord : TurnInsideClause;
}

Text join(std::span<const Text> words) {
    Text text;
    for (const Text& word : words) {
        text += text.empty() ? word : u' ' + word;
    }
    return text;
}

Text joinPages(const Text& first, const Text& rest) {
    return rest.empty() ? first : first + u' ' + Text(PageEnd) + u' ' + rest;
}

/// The cheapest way to set `words`, found from the last word backwards.
Text setFreely(std::span<const Text> words) {
    struct Setting {
        int cost = std::numeric_limits<int>::max();
        Text text;
    };
    // Entry i is the best setting of the words from i on. The extra last entry is the empty rest,
    // which costs nothing.
    std::vector<Setting> bestFrom(words.size() + 1);
    bestFrom.back().cost = 0;
    for (size_t start = words.size(); start-- > 0;) {
        for (size_t end = start + 1; end <= words.size(); ++end) {
            const auto onPage = words.subspan(start, end - start);
            // More words cannot make the page fit again.
            if (!fitsOnPage(onPage)) break;
            const Text page = join(onPage);
            const int cost = std::max(ShortestPage, static_cast<int>(page.size())) + PageTurn +
                             costOfTurnAfter(onPage.back()) + bestFrom[end].cost;
            // On a tie the later end wins, and with it the fuller first page.
            if (cost <= bestFrom[start].cost) bestFrom[start] = {cost, joinPages(page, bestFrom[end].text)};
        }
    }
    return bestFrom.front().text;
}

}  // namespace

Text setPages(std::span<const Text> words) {
    const auto forcedEnd = std::ranges::find(words, PageEnd);
    const Text first = setFreely({words.begin(), forcedEnd});
    return forcedEnd == words.end() ? first : joinPages(first, setPages({forcedEnd + 1, words.end()}));
}

}  // namespace tools::text
