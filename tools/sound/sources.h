#pragma once

#include "sound/samples.h"
#include "sound/settings.h"

namespace tools::sound {

/// One sounding of the source that the line's verb names, shaped by its envelope, with a peak of 1.
Signal soundOnce(Settings& line);

}  // namespace tools::sound
