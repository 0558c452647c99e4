#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture.h"

namespace tools {

/// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string> splitCharacters(std::string_view text);

/// A set of letters: the drawings of NAME.txt, each as wide as its advance, and the characters that
/// NAME-compounds.txt builds from them. All text is UTF-8, and a character without a glyph is an error.
class Face {
public:
    static constexpr int BlankWidth = 8;
    /// Rows that every glyph keeps above the top of its line, for accents.
    static constexpr int Headroom = 2;

    Face(const std::filesystem::path& folder, const std::string& name, const Palette& palette);

    const std::map<std::string, Picture>& glyphs() const { return glyphs_; }
    const Picture& glyph(const std::string& character) const;
    bool has(const std::string& character) const { return glyphs_.contains(character); }
    int width(std::string_view text) const;

    /// Writes one line in `ink`, or in the glyphs' own colours when that is clear.
    void draw(Picture& picture, std::string_view text, int left, int top, Colour ink = Clear) const;

private:
    std::string name_;
    std::map<std::string, Picture> glyphs_;
};

}  // namespace tools
