#pragma once

#include "world/scenery/stage.h"

namespace world {

/// The look of all that is not the screen's own room. It is in one ramp of cold blues, so that the room is
/// the only colourful thing in view: the open air as in twilight, and other rooms as in darkness, but for the
/// light that falls in at their doors.
class Dusk {
public:
    Dusk(const Stage& stage, const tools::Palette& palette);

    /// What a colour of the open air, or of furniture, becomes.
    tools::Colour twilit(tools::Colour colour) const { return twilight_[colour]; }
    /// The colour of another room's floor.
    tools::Colour floor(Vec point) const;
    /// Of the face of a step there. `light` is in shades.
    tools::Colour riser(int light) const;
    /// Of a wall there, in column `x` of the picture.
    tools::Colour masonry(Vec point, bool upright, int light, int x) const;

private:
    const Stage& stage_;
    const tools::Palette& palette_;
    const tools::Ramp ramp_;
    const tools::Colour doorLight_;
    std::vector<tools::Colour> twilight_;
};

}  // namespace world
