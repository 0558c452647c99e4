#pragma once

#include <algorithm>
#include <span>

#include "rough/dice.h"

/// Does to some bytes one of the things that disks, cables and editors do. They must not be empty.
inline void damage(std::span<char> bytes, Dice& dice) {
    const int32_t longest = 1 << dice.below(8);
    const std::span<char> rest = bytes.subspan(dice.below(bytes.size()));
    const std::span<char> run = rest.first(1 + dice.below(std::min<size_t>(rest.size(), longest)));
    switch (dice.below(5)) {
    case 0: run[0] = static_cast<char>(run[0] ^ 1 << dice.below(8)); break;
    case 1: std::ranges::fill(run, dice.oneIn(2) ? '\0' : '\xFF'); break;
    case 2: std::ranges::generate(run, [&] { return static_cast<char>(dice.any()); }); break;
    case 3: std::ranges::rotate(run, run.end() - 1); break;
    default:
        for (int32_t i = 0; i < longest; ++i) dice.oneOf(bytes) = static_cast<char>(dice.any());
    }
}
