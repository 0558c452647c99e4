#pragma once

#include "sound/samples.h"

namespace tools::sound {

/// Makes a loop of a tune's dry recording (raw stereo floats). The MIDI file gives its length, and the
/// score's `%mix` line its room and level.
Channels makeTune(const std::filesystem::path& score, const std::filesystem::path& midi,
                  const std::filesystem::path& recording);

}  // namespace tools::sound
