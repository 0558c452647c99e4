#pragma once

#include <span>

#include "common/picture.h"

namespace tools::illustrations {

/// Reads a PNG in the nearest colours of the palette.
Picture readPng(const std::filesystem::path& path, const Palette& palette);

/// Writes an animation that plays once and rests on its last frame.
void writeGif(const std::filesystem::path& path, std::span<const Picture> frames, int millisecondsPerFrame,
              const Palette& palette);

}  // namespace tools::illustrations
