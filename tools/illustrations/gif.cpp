/*
 * Encodes frames through giflib into a byte buffer, which goes to writeFile only after the encoder
 * has closed. The calls keep the order of the format: the screen with its palette first, then for
 * each frame a control block, an image descriptor and the pixels row by row. Each frame is
 * compared with the one before it, so frames must be passed in playing order, with at least one
 * present.
 */
#include "illustrations/gif.h"

#include <gif_lib.h>

#include <array>
#include <stdexcept>

namespace tools::illustrations {
namespace {

void require(int status) {
    if (status != GIF_OK) throw std::runtime_error("cannot encode an animation");
}

int appendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    // UserData is the vector given to EGifOpen, so it must outlive the encoder. Returning the full
    // count tells giflib that the write succeeded.
    auto& file = *static_cast<std::vector<uint8_t>*>(gif->UserData);
    file.insert(file.end(), bytes, bytes + count);
    return count;
}

void putScreen(GifFileType* gif, const Picture& frame, const Palette& palette) {
    constexpr int BitsPerPixel = 8;
    // The table has 256 entries. A shorter palette leaves the rest black, and a longer one would
    // run past the end.
    std::array<GifColorType, 1 << BitsPerPixel> colours{};
    std::ranges::transform(palette.colours(), colours.begin(), [](Rgba c) {
        return GifColorType{c.red, c.green, c.blue};
    });
    const ColorMapObject map{colours.size(), BitsPerPixel, false, colours.data()};
    require(EGifPutScreenDesc(gif, frame.width(), frame.height(), BitsPerPixel, Clear, &map));
}

/// Pixels that are as they were are left clear, which keeps the file small.
void putFrame(GifFileType* gif, const Picture& frame, const Picture& previous, int milliseconds) {
    // GIF delays count hundredths of a second, so 125 ms becomes 12. DISPOSE_DO_NOT keeps the last
    // frame on screen, which the skipped pixels rely on.
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, milliseconds / 10, Clear};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    require(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    require(EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr));
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            require(EGifPutPixel(gif, frame.at(x, y) == previous.at(x, y) ? Clear : frame.at(x, y)));
        }
    }
}

}  // namespace

void writeGif(const std::filesystem::path& path, std::span<const Picture> frames, int millisecondsPerFrame,
              const Palette& palette) {
    std::vector<uint8_t> bytes;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, nullptr);
    require(gif == nullptr ? GIF_ERROR : GIF_OK);
    EGifSetGifVersion(gif, true);
    putScreen(gif, frames.front(), palette);
    for (size_t i = 0; i < frames.size(); ++i) {
        putFrame(gif, frames[i], i == 0 ? Picture() : frames[i - 1], millisecondsPerFrame);
    }
    require(EGifCloseFile(gif, nullptr));
    writeFile(path, bytes);
}

}  // namespace tools::illustrations
