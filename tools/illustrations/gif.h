#pragma once

#include <span>

#include "common/picture.h"

namespace tools::illustrations {

/// Writes an animation that plays once and rests on its last frame.
void writeGif(const std::filesystem::path& path, std::span<const Picture> frames, int millisecondsPerFrame,
              const Palette& palette);

}  // namespace tools::illustrations
