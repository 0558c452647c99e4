/*
 * Builds the enlarged cursor by walking the output pixels row by row and looking up the source
 * pixel for each. Shape 0 is unturned, 1 is flipped vertically, 2 both ways and 3 horizontally.
 */
#include "native/cursor_picture.h"

std::vector<uint32_t> cursorPicture(std::span<const uint32_t> pixels, int32_t width, int32_t shape,
                                    int32_t factor) {
    const int32_t height = static_cast<int32_t>(pixels.size()) / width;
    const bool upsideDown = shape == 1 || shape == 2;
    const bool mirrored = shape == 2 || shape == 3;

    std::vector<uint32_t> picture;
    for (int32_t y = 0; y < height * factor; ++y) {
        // With height 16 and factor 2, y 0 and 1 both take row 0, or row 15 when upside down.
        const int32_t row = upsideDown ? height - 1 - y / factor : y / factor;
        for (int32_t x = 0; x < width * factor; ++x) {
            const int32_t column = mirrored ? width - 1 - x / factor : x / factor;
            picture.push_back(pixels[row * width + column]);
        }
    }
    return picture;
}
