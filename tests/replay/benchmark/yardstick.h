#pragma once

#include <pixman.h>

#include <memory>

/// Pixman doing nothing but the whole-picture passes of one frame at scale 2.
class Yardstick {
public:
    Yardstick();

    /// Clears the window, copies a room, blends a picture with alpha over it at 0.6, and enlarges the result.
    void paint() const;

private:
    struct Unref {
        void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
    };
    using Image = std::unique_ptr<pixman_image_t, Unref>;

    Image room, overlay, strength, backBuffer, window;
};
