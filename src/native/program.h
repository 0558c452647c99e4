#pragma once

#include <string>
#include <vector>

#include "native/game_entry.h"

/// The whole life of the process; returns its status.
int runProgram(int argc, char** argv, const GameEntry& game);

/// All that comes before the first frame, once `baseDir` is set: options, window, log and the game's set-up.
/// False when the program cannot run; the reason has been printed.
bool startProgram(const std::vector<std::string>& arguments, const GameEntry& game);

/// Closes the audio device and the platform, once.
void shutdownHook();
