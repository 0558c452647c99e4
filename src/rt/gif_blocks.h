#pragma once

#include <cstdint>
#include <span>

/// Goes through a GIF ahead of the decoder, which leaves its buffers on three kinds of file. One whose frames
/// have no pixels, or too many in all, is refused. A frame that asks for the one before it to be restored is
/// changed to ask for the background, which is what the decoder does itself for the first two.
bool makeGifSafe(std::span<uint8_t> gif);
