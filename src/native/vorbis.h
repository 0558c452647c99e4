#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "rt/array.h"

struct stb_vorbis;

// Ogg Vorbis files as interleaved stereo at `MixRate`. Other rates are met by repeating or skipping frames.

/// A whole file; empty when it is damaged.
std::vector<int16_t> decodeClip(const Bytes& file);

/// A file that is decoded a block at a time, over and over without a seam.
class VorbisStream {
public:
    /// Null when `file` is no Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(std::unique_ptr<Bytes> file);

    /// Adds what comes next to `mix`. False when the stream has nothing to give, even from its start.
    bool addTo(std::span<float> mix, float gain);
    void rewind();

private:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;
    static constexpr int32_t BlockFrames = 2048;

    VorbisStream(std::unique_ptr<Bytes> file, Decoder opened);
    bool takeFrame();
    bool decodeBlock();

    std::unique_ptr<Bytes> bytes;  ///< The decoder reads them in place.
    Decoder decoder;
    bool mono;
    double step;  ///< Source frames for each mixed frame.

    std::array<float, 2 * BlockFrames> block{};
    size_t blockSize = 0;
    size_t readIndex = 0;

    double fraction = 0;
    float heldLeft = 0;
    float heldRight = 0;
};
