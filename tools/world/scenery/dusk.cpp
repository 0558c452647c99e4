/*
 * Picks palette colours for what lies outside the screen's own room. The constructor maps each
 * palette colour to the `dusk` shade closest to its dimmed brightness; floors, risers and masonry
 * index the same ramp directly. The stage and palette are kept by reference and must outlive the
 * Dusk.
 */
#include "world/scenery/dusk.h"

#include "world/scenery/texture.h"

namespace world {
namespace {

/// The share of its brightness that the open air keeps.
constexpr double Twilight = 0.71;
constexpr int FloorShade = 3;
constexpr int RiserShade = 2;
constexpr int MasonryShade = 4;
/// How many cells a door's light reaches.
constexpr double BrightReach = 2, FaintReach = 3;

constexpr Material Flags{.pattern = Pattern::Blocks, .length = 16, .course = 16, .odd = 0};
constexpr Material Courses{.pattern = Pattern::Blocks, .length = 16, .course = 8, .odd = 0};

double brightnessOf(tools::Rgba colour) {
    return 0.3 * colour.red + 0.59 * colour.green + 0.11 * colour.blue;
}

double distanceBetween(Vec point, const Box& box) {
    return std::hypot(point.x - std::clamp(point.x, box.low.x, box.high.x),
                      point.y - std::clamp(point.y, box.low.y, box.high.y));
}

}  // namespace

Dusk::Dusk(const Stage& stage, const tools::Palette& palette)
    : stage_(stage), palette_(palette), ramp_(palette.ramp("dusk")), doorLight_(palette.colour("granite.2")) {
    const auto shades = std::span(palette.colours()).subspan(ramp_.first, ramp_.size);
    for (const tools::Rgba colour : palette.colours()) {
        // A colour of brightness 200 gets the shade nearest to 142; of two equally near, the first
        // wins.
        const auto closest = std::ranges::min_element(shades, {}, [&](tools::Rgba shade) {
            return std::abs(brightnessOf(shade) - Twilight * brightnessOf(colour));
        });
        // Pushed in palette order, so that twilit() can use a colour as the index.
        twilight_.push_back(ramp_[static_cast<int>(closest - shades.begin())]);
    }
}

tools::Colour Dusk::floor(Vec point) const {
    double toDoor = Far;
    for (const Box& doorway : stage_.doorways) toDoor = std::min(toDoor, distanceBetween(point, doorway));
    const Texel flag =
        texelOf(Flags, floorOf(point.x * PixelsPerCell), floorOf(point.y * PixelsPerCell), true);
    // At 1.5 cells from a door the stone is doorLight_, at 2.5 it is shade 4 of the ramp, and from
    // 3 on it is shade 3.
    const tools::Colour stone = toDoor < BrightReach ? doorLight_ : ramp_[FloorShade + (toDoor < FaintReach)];
    return palette_.shifted(stone, std::min(flag.shade, 0));
}

tools::Colour Dusk::riser(int light) const {
    return ramp_[RiserShade + light];
}

tools::Colour Dusk::masonry(Vec point, bool upright, int light, int x) const {
    // Joints show on upright faces alone, and can only darken.
    const int joint = upright ? texelOf(Courses, x, floorOf(point.z * PixelsPerHeight), false).shade : 0;
    return ramp_[MasonryShade + light + std::min(joint, 0)];
}

}  // namespace world
