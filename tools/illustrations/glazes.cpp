/*
 * Turns the text of a paint into lookup tables, one for each shade, that give the resulting colour
 * for whichever palette colour lies beneath. The text is split into shades, ranges are expanded,
 * and a table is built for each; thinned shades are blended in RGB and brought back to the palette
 * by the nearest match. Finished lists are kept by their text, so a repeated paint is not parsed
 * again.
 */
#include "illustrations/glazes.h"

#include <numeric>

namespace tools::illustrations {
namespace {

Rgba mixed(Rgba under, Rgba over, int percent) {
    // The percentage is the share of the upper colour: 100 under 200 at 30 gives 130. Alpha comes
    // from below, so a fully transparent colour still ends as Clear.
    const auto mix = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * percent / 100); };
    return {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue), under.alpha};
}

}  // namespace

Colour nearestColour(const Palette& palette, Rgba wanted) {
    if (wanted.alpha == 0) return Clear;
    const auto distance = [&](Rgba colour) {
        const int red = colour.red - wanted.red, green = colour.green - wanted.green,
                  blue = colour.blue - wanted.blue;
        // A wrong hue jars more than a wrong brightness, and a green cast most of all.
        const int greenness = 2 * green - red - blue;
        // A difference of 10 in green alone costs 400 + 800 = 1200, while 10 in all three channels
        // costs only 900.
        return 3 * red * red + 4 * green * green + 2 * blue * blue + 2 * greenness * greenness;
    };
    const std::vector<Rgba>& colours = palette.colours();
    // Entry 0 is left out, so a visible colour never maps to it.
    return static_cast<Colour>(std::ranges::min_element(colours.begin() + 1, colours.end(), {}, distance) -
                               colours.begin());
}

const std::vector<Glaze>& Glazes::read(const std::string& paint, const SourceLine& where) {
    // References into a std::map survive later insertions, so callers may keep the result while
    // other paints are read.
    std::vector<Glaze>& glazes = known_[paint];
    if (!glazes.empty()) return glazes;
    for (const std::string& part : split(paint, '+')) {
        const std::vector<std::string> range = split(part, '-');
        glazes.push_back(glaze(range.front(), where));
        if (range.size() == 1) continue;
        const std::vector<std::string> first = split(range.front(), '.');
        // For "oak.1-3" the first shade is already in, and this adds oak.2 and oak.3.
        for (int shade = where.toInt(first.back()) + 1; shade <= where.toInt(range.back()); ++shade) {
            glazes.push_back(glaze(first.front() + "." + std::to_string(shade), where));
        }
    }
    return glazes;
}

Glaze Glazes::glaze(const std::string& shade, const SourceLine& where) const {
    const std::vector<Rgba>& colours = palette_.colours();
    const std::vector<std::string> thinned = split(shade, '%'), stepped = split(shade, '.');
    Glaze result(colours.size());
    // Each entry starts as its own index, so "keep" needs no branch below.
    std::iota(result.begin(), result.end(), Clear);
    for (Colour& colour : result) {
        if (shade == "clear") {
            colour = Clear;
        } else if (stepped.front() == "lighter" || stepped.front() == "darker") {
            colour = palette_.shifted(colour,
                                      where.toInt(stepped.back()) * (stepped.front() == "darker" ? -1 : 1));
        } else if (thinned.size() > 1) {
            const Rgba over = colours[palette_.colour(thinned.front(), where)];
            colour = nearestColour(palette_, mixed(colours[colour], over, where.toInt(thinned.back())));
        } else if (shade != "keep") {
            colour = palette_.colour(shade, where);
        }
    }
    return result;
}

}  // namespace tools::illustrations
