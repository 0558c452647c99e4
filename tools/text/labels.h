#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/characters.h"

namespace tools::text {

/// A member of TextLiterals and its texts.
struct Table {
    std::string name;
    std::vector<Text> texts;
};

/// The short texts of a labels.txt, in the order of TextLiterals. A table may go on over several lines.
std::vector<Table> readLabels(const std::filesystem::path& path);

}  // namespace tools::text
