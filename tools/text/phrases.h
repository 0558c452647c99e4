#pragma once

#include <filesystem>
#include <vector>

#include "text/characters.h"

namespace tools::text {

/// One line of a phrases.txt without its number, as the panel wants it: in capitals, set in pages, and each
/// later speaker's marker against the word before it. Fails at `line` on whatever would trouble the panel.
Text compilePhrase(const SourceLine& line, TextView source);

/// All the phrases of a phrases.txt by number; phrase 0 is empty.
std::vector<Text> readPhrases(const std::filesystem::path& path);

}  // namespace tools::text
