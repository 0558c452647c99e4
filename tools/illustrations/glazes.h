#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/palette.h"

namespace tools::illustrations {

/// What one shade of a paint makes of each colour that it is laid over.
using Glaze = std::vector<Colour>;

/// The colour of the palette that looks most like `wanted`.
Colour nearestColour(const Palette& palette, Rgba wanted);

/// Reads paints: shades joined by '+', such as "keep+oak.1-3+flame.4%30".
class Glazes {
public:
    explicit Glazes(const Palette& palette) : palette_(palette) {}

    const std::vector<Glaze>& read(const std::string& paint, const SourceLine& where);

private:
    Glaze glaze(const std::string& shade, const SourceLine& where) const;

    const Palette& palette_;
    std::map<std::string, std::vector<Glaze>> known_;
};

}  // namespace tools::illustrations
