#pragma once

#include "world/scenery/painter.h"

namespace world {

/// A character stands behind what has a key above his own u, or above his own v.
struct DepthKey {
    int u = 0, v = 0;

    bool covers(Vec spot) const { return u > spot.x || v > spot.y; }
};

/// The outline of a standing friar, as the game would draw him at a spot.
class Figure {
public:
    explicit Figure(Vec spot)
        : spot_(spot), left_(nearest(pixelX(spot)) - 8), top_(nearest(pixelY(spot)) - 34) {}

    Vec spot() const { return spot_; }
    Cells pixels() const { return {left_, top_, left_ + Width, top_ + Height}; }
    bool isHead(int y) const { return y - top_ < 9; }

    bool fills(int x, int y) const {
        const int halfWidth = isHead(y) ? 4 : 7, across = x - left_ - Width / 2;
        return y > top_ && y < top_ + Height - 1 && across >= -halfWidth && across < halfWidth;
    }

    /// Whether the scenery at a pixel is truly nearer than he is. He fills the four cells around his spot.
    bool isBehind(const Sample& sample) const {
        const Vec offset = sample.point - spot_;
        return sample.solid != nullptr && offset.z > 0.1 && std::max(offset.x, offset.y) > 0.999 &&
               offset.x + offset.y > 0;
    }

private:
    static constexpr int Width = 20, Height = 36;
    Vec spot_;
    int left_, top_;
};

}  // namespace world
