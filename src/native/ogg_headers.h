#pragma once

#include <cstdint>
#include <span>

/// Whether the Ogg pages that hold a Vorbis stream's three header packets are all there and match their
/// checksums. The decoder checks neither, and writes out of bounds when a length in those packets is wrong.
bool oggHeadersAreIntact(std::span<const uint8_t> file);
