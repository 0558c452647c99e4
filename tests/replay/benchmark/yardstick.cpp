/*
 * Makes its images once, in the constructor, so that paint() can be called again and again on the
 * same inputs. The picture is put together in the back buffer at its own size, and the last pass
 * alone goes to the window's size.
 */
#include "replay/benchmark/yardstick.h"

#include <algorithm>
#include <random>

#include "game/engine/view.h"
#include "native/frame.h"

namespace {

constexpr int32_t Scale = 2;
constexpr int32_t WindowWidth = Scale * PictureWidth;
constexpr int32_t WindowHeight = Scale * PictureHeight;
// As a mask only its alpha counts: 0xFFFF * 6 / 10 is 39321, which is 0.6 of 65535.
constexpr pixman_color_t SixTenths{0, 0, 0, 0xFFFF * 6 / 10};

/// Of random greys, none brighter than its alpha.
pixman_image_t* makeImage(pixman_format_code_t format, int32_t width, int32_t height) {
    pixman_image_t* image = pixman_image_create_bits(format, width, height, nullptr, 0);
    std::generate_n(pixman_image_get_data(image), width * height, [random = std::mt19937(1)]() mutable {
        // 128 becomes 0x80808080. Colour no greater than alpha is what pixman's premultiplied
        // formats ask for.
        return static_cast<uint32_t>(random() % 256 * 0x01010101);
    });
    return image;
}

void compose(pixman_op_t operation, pixman_image_t* source, pixman_image_t* mask, pixman_image_t* target,
             int32_t width, int32_t height) {
    pixman_image_composite32(operation, source, mask, target, 0, 0, 0, 0, 0, 0, width, height);
}

}  // namespace

Yardstick::Yardstick()
    : room(makeImage(PIXMAN_x8r8g8b8, ViewWidth, ViewHeight)),
      overlay(makeImage(PIXMAN_a8r8g8b8, ViewWidth, ViewHeight)),
      strength(pixman_image_create_solid_fill(&SixTenths)),
      backBuffer(makeImage(PIXMAN_x8r8g8b8, PictureWidth, PictureHeight)),
      window(makeImage(PIXMAN_x8r8g8b8, WindowWidth, WindowHeight)) {
    pixman_transform_t enlarged;
    // The transform leads from the target back to the source, so it shrinks: window pixel 5 reads
    // back-buffer pixel 2.
    pixman_transform_init_scale(&enlarged, pixman_fixed_1 / Scale, pixman_fixed_1 / Scale);
    pixman_image_set_transform(backBuffer.get(), &enlarged);
    pixman_image_set_filter(backBuffer.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
}

void Yardstick::paint() const {
    constexpr int32_t BitsPerPixel = 32;
    // The stride is in 32-bit words, not bytes.
    pixman_fill(pixman_image_get_data(window.get()), WindowWidth, BitsPerPixel, 0, 0, WindowWidth,
                WindowHeight, colorBlack);
    compose(PIXMAN_OP_SRC, room.get(), nullptr, backBuffer.get(), ViewWidth, ViewHeight);
    compose(PIXMAN_OP_OVER, overlay.get(), strength.get(), backBuffer.get(), ViewWidth, ViewHeight);
    compose(PIXMAN_OP_SRC, backBuffer.get(), nullptr, window.get(), WindowWidth, WindowHeight);
}
