// Decoding pictures, and the two caches that keep them for the run.

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/gif_blocks.h"
#include "rt/image.h"
#include "rt/resources.h"

namespace {

constexpr int RgbaChannels = 4;

// Buffers from the decoder must go back through its own free function, not `delete[]`, which a
// plain unique_ptr to an array would use.
struct DecoderFree {
    void operator()(void* buffer) const { stbi_image_free(buffer); }
};

template <typename T>
using Decoded = std::unique_ptr<T[], DecoderFree>;

void convertRgba(const stbi_uc* rgba, uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += RgbaChannels) {
        // The decoder gives bytes in the order R, G, B, A, so 11 22 33 44 (hex) becomes
        // 0x44112233. Each byte is widened before the shift, since a large alpha shifted by 24
        // would not fit a signed int.
        pixels[i] = uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
    }
}

/// By custom, a delay too short to be shown stands for a tenth of a second.
int32_t shownDelay(int32_t milliseconds) {
    constexpr int32_t TooShort = 10;
    constexpr int32_t Default = 100;
    return milliseconds <= TooShort ? Default : milliseconds;
}

/// The looping extension counts the repetitions after the first play; without it a GIF plays once.
int32_t gifLoopCount(std::string_view gif) {
    constexpr std::string_view Extension = "\x21\xFF\x0BNETSCAPE2.0";
    // The introducer takes 14 bytes (3 and the 11 of the name), then come a size byte and an id
    // byte, so the count starts at 16.
    constexpr size_t RepetitionsOffset = 16;
    constexpr size_t BlockSize = 20;
    const size_t start = gif.find(Extension);
    if (start == std::string_view::npos || gif.size() - start < BlockSize) return 1;
    const auto low = static_cast<uint8_t>(gif[start + RepetitionsOffset]);
    const auto high = static_cast<uint8_t>(gif[start + RepetitionsOffset + 1]);
    // The low byte comes first: 02 00 means 2 repetitions, hence 3 plays. A stored 0 means
    // endless.
    const int32_t repetitions = high << 8 | low;
    return repetitions == 0 ? JImage::LoopForever : repetitions + 1;
}

std::unique_ptr<JImage> decodeGif(const stbi_uc* bytes, int32_t length) {
    // makeGifSafe() works on a copy, so the caller's bytes stay as they were; the loop count is
    // read from them further down.
    std::vector<stbi_uc> safe(bytes, bytes + length);
    if (!makeGifSafe(safe)) return nullptr;

    int width = 0;
    int height = 0;
    int frameCount = 0;
    int channels = 0;
    int* delayList = nullptr;
    const Decoded<stbi_uc> rgba(stbi_load_gif_from_memory(safe.data(), length, &delayList, &width, &height,
                                                          &frameCount, &channels, RgbaChannels));
    // A decoder that fails has already freed the delays.
    if (!rgba) return nullptr;
    const Decoded<int> delays(delayList);
    if (frameCount < 1) return nullptr;

    auto image = std::make_unique<JImage>(width, height, JImage::WithAlpha);
    const size_t frameSize = static_cast<size_t>(width) * height;
    for (int i = 0; i < frameCount; ++i) {
        // The frames lie one after another in the decoder's buffer, 4 bytes a pixel: at 10 x 10,
        // frame 2 starts at byte 800.
        convertRgba(rgba.get() + i * frameSize * RgbaChannels, image->frames.emplace_back(frameSize).data(),
                    frameSize);
        image->delays.push_back(shownDelay(delays ? delays[i] : 0));
    }
    // Up to here `pixels` points at the blank raster made by the constructor. A GIF of one frame
    // depends on this line, because currentPixels() moves the pointer only when there are several
    // frames.
    image->pixels = image->frames.front().data();
    image->loopCount = gifLoopCount({reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)});
    return image;
}

// The pixels go straight into the image's own raster and `frames` stays empty, which marks the
// image as still. Four channels are requested whatever the source holds, so a picture without
// alpha comes out fully opaque.
std::unique_ptr<JImage> decodeStill(const stbi_uc* bytes, int32_t length) {
    int width = 0;
    int height = 0;
    const Decoded<stbi_uc> rgba(stbi_load_from_memory(bytes, length, &width, &height, nullptr, RgbaChannels));
    if (!rgba) return nullptr;
    auto image = std::make_unique<JImage>(width, height, JImage::WithAlpha);
    convertRgba(rgba.get(), image->pixels, static_cast<size_t>(width) * height);
    return image;
}

uint64_t fnv1a64(const Bytes& bytes) {
    constexpr uint64_t OffsetBasis = 14695981039346656037U;
    constexpr uint64_t Prime = 1099511628211;
    uint64_t hash = OffsetBasis;
    for (const uint8_t byte : unsignedBytes(bytes)) {
        // The XOR comes before the multiplication, as FNV-1a demands, and the unsigned product
        // wraps modulo 2^64. The bytes are read as unsigned so that 0x80 and above do not spread
        // their sign into the upper bits.
        hash = (hash ^ byte) * Prime;
    }
    return hash;
}

JImage* imageByContent(const Bytes& encoded) {
    static std::map<std::pair<uint64_t, int32_t>, std::unique_ptr<JImage>> cache;
    // The key is the hash with the length, so the encoded bytes need not be kept. When decoding
    // fails the entry stays null, and the next call tries again.
    auto& image = cache[{fnv1a64(encoded), encoded.length}];
    if (!image) image = decodeImage(encoded.data(), encoded.length);
    return image.get();
}

JImage* newBlankImage() {
    static std::vector<std::unique_ptr<JImage>> blanks;
    return blanks.emplace_back(std::make_unique<JImage>(1, 1, JImage::WithAlpha)).get();
}

}  // namespace

std::unique_ptr<JImage> decodeImage(const void* bytes, int32_t length) {
    constexpr std::string_view GifMark = "GIF";
    constexpr int32_t GifSignatureSize = 6;
    if (length <= 0) return nullptr;
    const auto* encoded = static_cast<const stbi_uc*>(bytes);
    const bool isGif = length > GifSignatureSize && std::equal(GifMark.begin(), GifMark.end(), encoded);
    return isGif ? decodeGif(encoded, length) : decodeStill(encoded, length);
}

JImage* loadImage(const jstring& name) {
    static std::map<std::string, std::unique_ptr<JImage>> cache;
    if (name.isNull()) return nullptr;
    // The base directory is part of the key, so one name under two directories gives two entries.
    // An entry left null by a failure is looked up again at the next call.
    auto& image = cache[baseDir + toUtf8(name)];
    if (image) return image.get();

    if (const auto bytes = getResourceBytes(name)) {
        image = decodeImage(bytes->data(), bytes->length);
    } else {
        std::fprintf(stderr, "falta recurso: res/%s\n", toUtf8(name).c_str());
    }
    return image.get();
}

JImageIcon::JImageIcon(const Bytes* encoded) : image(encoded ? imageByContent(*encoded) : nullptr) {
    if (!image) image = newBlankImage();
}
