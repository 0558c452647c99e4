#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/source.h"

namespace tools::text {

/// One element a character, so that a length is a number of columns.
using Text = std::u16string;
using TextView = std::u16string_view;

/// The characters of a source line; fails at the line when it is not UTF-8.
Text decode(const SourceLine& line);

/// `text` in UTF-8 and in quotes, for a message.
std::string inQuotes(TextView text);

/// The capital that the panel's font draws for `letter`; any other character is returned as it is.
char16_t capital(char16_t letter);

/// Whether the panel's font has a picture for `character`.
bool inPanelFont(char16_t character);

/// The blank-separated words of `text`.
std::vector<Text> splitWords(TextView text);

}  // namespace tools::text
