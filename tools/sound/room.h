#pragma once

#include "sound/samples.h"

namespace tools::sound {

/// Adds the reverberation of a stone room, which takes `seconds` to die away and lengthens the sound by as
/// much. `wet` is its strength beside the direct sound.
void addRoom(Channels& channels, double seconds, double wet);

}  // namespace tools::sound
