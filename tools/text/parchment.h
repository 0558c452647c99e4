#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/source.h"
#include "letters/book_hand.h"

namespace tools::text {

/// The lines of one page, in UTF-8.
using Page = std::vector<std::string>;

/// Wraps prose to the parchment. Each source line is a paragraph, and "---" turns the page.
/// Fails at the line that has a character which the hand lacks, or a word wider than the page.
std::vector<Page> layOutParchment(const std::vector<SourceLine>& prose, const BookHand& hand);

/// The file that the game's parchment writer reads.
std::vector<uint8_t> encodeParchment(const std::vector<Page>& pages, const BookHand& hand);

}  // namespace tools::text
