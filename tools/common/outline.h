#pragma once

#include "common/picture.h"

namespace tools {

/// The picture with a line of `ink` on the clear pixels that touch its shapes.
inline Picture outlined(const Picture& picture, Colour ink) {
    Picture result = picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool touches = picture.at(x - 1, y) != Clear || picture.at(x + 1, y) != Clear ||
                                 picture.at(x, y - 1) != Clear || picture.at(x, y + 1) != Clear;
            if (touches && picture.at(x, y) == Clear) result.set(x, y, ink);
        }
    }
    return result;
}

}  // namespace tools
