#pragma once

#include <stdexcept>
#include <string>

/// The bot cannot go on. The message says why, when and where, and who is doing what.
struct Stranded : std::runtime_error {
    explicit Stranded(const std::string& reason);
};

/// "day 3, night".
std::string describeHour();
/// The hour, the phrase on show, the flags, and a line for each character.
std::string describeGame();
