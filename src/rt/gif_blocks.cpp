#include "rt/gif_blocks.h"

namespace {

/// Of all frames together: 256 MB once decoded.
constexpr int64_t MostPixels = 1 << 26;

constexpr size_t SignatureSize = 6;
constexpr uint8_t FrameTag = 0x2C;
constexpr uint8_t ExtensionTag = 0x21;
constexpr uint8_t ControlLabel = 0xF9;
constexpr uint8_t ControlSize = 4;

// In the first byte of a control extension.
constexpr uint8_t DisposalBits = 7 << 2;
constexpr uint8_t RestorePrevious = 3 << 2;
constexpr uint8_t RestoreBackground = 2 << 2;

/// Reads as the decoder does: beyond the end all bytes are zero.
struct Cursor {
    std::span<uint8_t> bytes;
    size_t position;

    uint8_t peek() const { return position < bytes.size() ? bytes[position] : 0; }
    uint8_t byte() {
        const uint8_t value = peek();
        ++position;
        return value;
    }
    int64_t word() {
        const uint8_t low = byte();
        return low | byte() << 8;
    }
    void skip(size_t count) { position += count; }
    void skipColourTable(uint8_t flags) { skip((flags & 0x80) != 0 ? 3 * (2 << (flags & 7)) : 0); }
    void skipSubBlocks() {
        while (const uint8_t size = byte()) skip(size);
    }
};

void skipFrame(Cursor& in) {
    in.skip(8);  // Its rectangle.
    in.skipColourTable(in.byte());
    in.skip(1);  // The size of its codes.
    in.skipSubBlocks();
}

void passExtension(Cursor& in) {
    if (in.byte() == ControlLabel) {
        const uint8_t size = in.byte();
        if (size != ControlSize) return in.skip(size);
        if ((in.peek() & DisposalBits) == RestorePrevious) {
            in.bytes[in.position] ^= RestorePrevious ^ RestoreBackground;
        }
        in.skip(size);
    }
    in.skipSubBlocks();
}

}  // namespace

bool makeGifSafe(std::span<uint8_t> gif) {
    Cursor in{gif, SignatureSize};
    const int64_t width = in.word();
    const int64_t height = in.word();
    const uint8_t flags = in.byte();
    in.skip(2);  // The background and the shape of a pixel.
    in.skipColourTable(flags);

    int64_t pixels = 0;
    for (uint8_t tag = in.byte(); pixels <= MostPixels; tag = in.byte()) {
        if (tag == FrameTag) {
            pixels += width * height;
            skipFrame(in);
        } else if (tag == ExtensionTag) {
            passExtension(in);
        } else {
            return pixels > 0;
        }
    }
    return false;
}
