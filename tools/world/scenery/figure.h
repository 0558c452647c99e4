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

/// The same for a door's leaf. The game gives the whole of it the depth of its hinge.
class LeafFigure {
public:
    explicit LeafFigure(const Leaf& leaf)
        : box_(leaf.hinge.joined(leaf.hinge.moved(stepTowards(leaf.pointing) * (leaf.length - 1)))),
          spot_(leaf.hinge.low + (leaf.pointing == South ? Vec{1, 1, 0} : Vec{})),
          pointing_(leaf.pointing),
          // One camera shows the altar's open slab well to the side of its cells.
          pixels_(pixelsOf(box_.grown(leaf.isOpen ? 2 : 0.5))) {}

    Vec spot() const { return spot_; }
    Cells pixels() const { return pixels_; }
    bool fills(int x, int y) const { return pixels().contains(x, y); }

    /// A leaf that points towards the camera has its hinge's depth too, so only what stands beyond its tip
    /// can be drawn over it.
    bool isBehind(const Sample& sample) const {
        if (sample.solid == nullptr || sample.point.z < box_.low.z + 0.1) return false;
        const Vec beyond = sample.point - box_.high;
        return (pointing_ != South && beyond.x > -0.001) || (pointing_ != East && beyond.y > -0.001);
    }

private:
    Box box_;
    Vec spot_;
    Facing pointing_;
    Cells pixels_;
};

}  // namespace world
