#pragma once

#include "sound/samples.h"
#include "sound/settings.h"

namespace tools::sound {

enum class Form {
    Clip,  ///< fades out at its end
    Loop,  ///< whatever outlasts it rings on into its start
};

/// Puts a dry sound in the room that `line` describes, cuts it to `seconds` and sets its level.
void finish(Channels& channels, Form form, double seconds, Settings& line);

}  // namespace tools::sound
