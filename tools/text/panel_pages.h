#pragma once

#include <span>

#include "text/characters.h"

namespace tools::text {

constexpr size_t PanelColumns = 35;
constexpr TextView PageEnd = u"_";
constexpr TextView LineEnd = u"*";

/// Joins what one speaker says, adding page ends so that the panel turns between sentences where it can.
/// Left to itself the panel fills every page, and turns wherever the second line happens to run out.
Text setPages(std::span<const Text> words);

}  // namespace tools::text
