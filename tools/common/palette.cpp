/*
 * Builds one flat table of colours out of named ramps and answers lookups by name. Index 0 is
 * taken by the clear colour, so the first ramp starts at 1. `rampOfColour_` grows in step with
 * `colours_`, which lets shifted() find a ramp from the index alone.
 */
#include "common/palette.h"

namespace tools {
namespace {

Rgba parseHex(const std::string& word, const SourceLine& line) {
    if (word.size() != 6 || word.find_first_not_of("0123456789abcdef") != std::string::npos) {
        line.fail("'" + word + "' is not a colour of six hexadecimal digits");
    }
    const auto channel = [&](size_t at) {
        return static_cast<uint8_t>(std::stoi(word.substr(at, 2), nullptr, 16));
    };
    return {channel(0), channel(2), channel(4), 255};
}

}  // namespace

Palette::Palette(const std::filesystem::path& path) {
    for (const SourceLine& line : readSource(path)) {
        const std::vector<std::string> words = line.words();
        // Checked before the cast below, since an index has to fit in a byte: with 250 entries,
        // six shades still fit and seven fail.
        if (colours_.size() + words.size() - 1 > 256) line.fail("more than 255 colours");
        const Ramp shades{static_cast<Colour>(colours_.size()), static_cast<int>(words.size()) - 1};
        if (!ramps_.emplace(words[0], shades).second) line.fail("a second ramp named " + words[0]);
        for (size_t i = 1; i < words.size(); ++i) {
            colours_.push_back(parseHex(words[i], line));
            rampOfColour_.push_back(shades);
        }
    }
}

Ramp Palette::ramp(const std::string& name, const SourceLine& where) const {
    const auto found = ramps_.find(name);
    if (found == ramps_.end()) where.fail("the palette has no ramp '" + name + "'");
    return found->second;
}

Colour Palette::colour(const std::string& name, const SourceLine& where) const {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) where.fail("'" + name + "' is not a colour (ramp.shade)");
    const Ramp shades = ramp(name.substr(0, dot), where);
    const int shade = where.toInt(name.substr(dot + 1));
    // Ramp's operator[] would quietly clamp a wrong shade, so the range, which counts from 0, is
    // tested here.
    if (shade < 0 || shade >= shades.size) where.fail("the palette has no colour '" + name + "'");
    return shades[shade];
}

Colour Palette::shifted(Colour colour, int steps) const {
    const Ramp shades = rampOfColour_[colour];
    // On a ramp of 4 from index 5, colour 7 plus 3 steps asks for shade 5 and gets shade 3, index
    // 8. Clear has a ramp of its own and stays clear.
    return shades[colour - shades.first + steps];
}

}  // namespace tools
