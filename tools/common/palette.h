#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/source.h"

namespace tools {

/// An index into the palette.
using Colour = uint8_t;
constexpr Colour Clear = 0;

struct Rgba {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Rgba&) const = default;
};

/// The shades of one material, from dark to light.
struct Ramp {
    Colour first = Clear;
    int size = 1;

    /// Shades beyond either end give that end.
    Colour operator[](int shade) const { return static_cast<Colour>(first + std::clamp(shade, 0, size - 1)); }
};

class Palette {
public:
    explicit Palette(const std::filesystem::path& path);

    const std::vector<Rgba>& colours() const { return colours_; }
    /// The ramp of that name; fails at `where` when there is none.
    Ramp ramp(const std::string& name, const SourceLine& where = {}) const;
    /// The colour written as "ramp.shade"; fails at `where` when there is none.
    Colour colour(const std::string& name, const SourceLine& where = {}) const;
    /// The colour `steps` lighter (darker when negative) on the same ramp.
    Colour shifted(Colour colour, int steps) const;

private:
    std::vector<Rgba> colours_{Rgba{}};
    std::vector<Ramp> rampOfColour_{Ramp{}};
    std::map<std::string, Ramp> ramps_;
};

}  // namespace tools
