#pragma once

#include <string>

constexpr const char* SaveFileName = "savedata.bin";

/// The contents of a save file whose first slot holds the game as it stands. Unlike saving through the menu,
/// this takes no passes, and so leaves the course of the game as it would have been.
std::string saveFileOfGame();
