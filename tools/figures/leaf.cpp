/*
 * Turns a flat face into a slanted slab by painting shifted copies of it from the deepest to the
 * front, so that the face itself ends on top.
 */
#include "figures/leaf.h"

namespace tools::figures {

Picture standLeaf(const Picture& face, int thickness, const Palette& palette) {
    const int width = face.width() + thickness;
    Picture leaf(width, face.height() + width / 2);
    for (int depth = thickness; depth >= 0; --depth) {
        for (int x = 0; x < face.width(); ++x) {
            for (int y = 0; y < face.height(); ++y) {
                const int shade = depth == 0 ? 0 : (y == 0 ? 1 : -1);
                // Two columns to the right drop one row. With thickness 4, the face's first column
                // starts at row 2 and the deepest copy's at row 0.
                leaf.set(x + depth, y + (x + thickness - depth) / 2, palette.shifted(face.at(x, y), shade));
            }
        }
    }
    return leaf;
}

}  // namespace tools::figures
