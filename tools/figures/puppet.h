#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/picture.h"

namespace tools::figures {

constexpr int FrameWidth = 20;
constexpr int WalkFrames = 8;

/// Facing the lower right, or the upper right. The game mirrors them for the other two ways.
enum View { Front, Back };

/// How a layer takes part in the walk.
enum class Motion {
    Body,     ///< sinks a pixel after each footfall
    Hem,      ///< the same, and its lowest rows sway and spread with the stride
    NearArm,  ///< swings from its top row, against the leg of its side
    FarArm,
    NearLeg,  ///< swings from its top row, and lifts on its way forward
    FarLeg,
    Staff,  ///< carried upright, and planted with every second step
    Peck,   ///< darts forward at each step, as a hen's head does
};

struct Piece {
    Picture picture;
    int left = 0;
    int top = 0;
};

struct Layer {
    Motion motion = Motion::Body;
    /// By View; none where the body hides the layer.
    std::array<std::optional<Piece>, 2> pieces;
};

/// A figure cut into layers, from the farthest to the nearest.
using Puppet = std::vector<Layer>;

/// One frame of the walk, without its outline. The puppet stands in frames 0 and 4.
Picture pose(const Puppet& puppet, View view, int frame, int height);

}  // namespace tools::figures
