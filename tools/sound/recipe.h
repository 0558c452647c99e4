#pragma once

#include "sound/samples.h"

namespace tools::sound {

/// Makes a take (counted from 1) of a recipe: a `clip` or `loop` line, then one line for each layer.
Channels makeRecipe(const std::filesystem::path& path, int take);

}  // namespace tools::sound
