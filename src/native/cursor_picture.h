#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int32_t CursorShapeCount = 4;

/// The pixels of one of the shapes that `buildCursors` makes, enlarged `factor` times.
std::vector<uint32_t> cursorPicture(std::span<const uint32_t> pixels, int32_t width, int32_t shape,
                                    int32_t factor);
