#pragma once

#include <cstdint>
#include <string>

// Saved games as strings of bytes. Nothing here takes a frame.

/// The game as it stands.
std::string presentSlot();
/// The slot of that number in a save file.
std::string slotIn(const std::string& file, int32_t slot);
/// Copies the first slot of `source`, with its date, into a slot of `file`.
void copyFirstSlot(const std::string& source, std::string& file, int32_t slot);

/// Whether the game would load this.
bool isAccepted(const std::string& slot);
/// Loads it, without the step that follows a load.
void resume(const std::string& slot);
