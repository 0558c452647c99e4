/*
 * Turns Ogg Vorbis bytes into stereo at MixRate, in two ways. decodeClip expands a whole file into
 * 16-bit samples, while VorbisStream keeps the compressed bytes and decodes blocks as the mixer
 * asks for them. In the stream, addTo pulls source frames through takeFrame, which refills the
 * block through decodeBlock and starts again at the end of the file.
 */
#include "native/vorbis.h"

#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cstdlib>

#include "native/audio.h"
#include "native/ogg_headers.h"

std::vector<int16_t> decodeClip(const Bytes& file) {
    if (!oggHeadersAreIntact(unsignedBytes(file))) return {};
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(unsignedBytes(file).data(), file.length, &channels, &rate, &output);
    // stb_vorbis allocates the output with malloc, so it is freed with std::free on every way out.
    const std::unique_ptr<short[], void (*)(void*)> decoded(output, std::free);
    if (frames <= 0) return {};

    const double step = static_cast<double>(rate) / MixRate;
    // A file at half of MixRate has a step of 0.5, so 1000 source frames become 2000 mixed ones.
    const auto mixedFrames = static_cast<size_t>(frames / step);
    // Mono is copied to both sides; of more than two channels, only the first two are used.
    const size_t rightChannel = channels >= 2 ? 1 : 0;
    std::vector<int16_t> samples(2 * mixedFrames);
    for (size_t frame = 0; frame < mixedFrames; ++frame) {
        const size_t source =
            std::min<size_t>(static_cast<size_t>(static_cast<double>(frame) * step), frames - 1);
        samples[2 * frame] = decoded[source * channels];
        samples[2 * frame + 1] = decoded[source * channels + rightChannel];
    }
    return samples;
}

std::unique_ptr<VorbisStream> VorbisStream::open(std::unique_ptr<Bytes> file) {
    if (!oggHeadersAreIntact(unsignedBytes(*file))) return nullptr;
    Decoder opened(stb_vorbis_open_memory(unsignedBytes(*file).data(), file->length, nullptr, nullptr),
                   stb_vorbis_close);
    if (!opened) return nullptr;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file), std::move(opened)));
}

// The members are initialised in the order of their declaration, so mono and step must ask
// decoder, as opened has been emptied by then. Since bytes is declared before decoder, it is also
// destroyed after it, and the decoder never outlives its input.
VorbisStream::VorbisStream(std::unique_ptr<Bytes> file, Decoder opened)
    : bytes(std::move(file)),
      decoder(std::move(opened)),
      mono(stb_vorbis_get_info(decoder.get()).channels == 1),
      step(static_cast<double>(stb_vorbis_get_info(decoder.get()).sample_rate) / MixRate) {}

bool VorbisStream::addTo(std::span<float> mix, float gain) {
    for (size_t left = 0; left + 1 < mix.size(); left += 2) {
        // fraction carries the part of a source frame still owed from one call to the next. With a
        // step of 0.5 a frame is held for two mixed frames; with a step of 2, two are taken and
        // the first is skipped.
        fraction += step;
        while (fraction >= 1) {
            fraction -= 1;
            if (!takeFrame()) return false;
        }
        mix[left] += gain * heldLeft;
        mix[left + 1] += gain * heldRight;
    }
    return true;
}

// Drops what is left of the block but keeps fraction and the held frame, so a loop passes its end
// without a jump in timing.
void VorbisStream::rewind() {
    stb_vorbis_seek_start(decoder.get());
    blockSize = 0;
    readIndex = 0;
}

bool VorbisStream::takeFrame() {
    if (readIndex == blockSize && !decodeBlock()) {
        rewind();
        // A second empty block means the file yields nothing even from its start; giving up here
        // prevents an endless loop.
        if (!decodeBlock()) return false;
    }
    heldLeft = block[readIndex];
    // The decoder leaves the right channel of a mono stream silent.
    heldRight = mono ? heldLeft : block[readIndex + 1];
    readIndex += 2;
    return true;
}

bool VorbisStream::decodeBlock() {
    const int frames = stb_vorbis_get_samples_float_interleaved(decoder.get(), 2, block.data(),
                                                                static_cast<int>(block.size()));
    // blockSize and readIndex count floats, two to a frame, which is why takeFrame advances by 2.
    blockSize = 2 * static_cast<size_t>(frames);
    readIndex = 0;
    return frames > 0;
}
