#pragma once

#include <cstdint>

#include "letters/face.h"

namespace tools {

/// The hand in which the parchments are written, and the bytes that make the game write it.
///
/// The game's writer has no glyph below the comma and only a few rough accents. So every character beyond
/// plain letters, digits and stops is given a spare code, from among those written in the right ink.
class BookHand {
public:
    /// Pixels from the writer's left margin to the ornament on the right of the page.
    static constexpr int LineWidth = 216;
    static constexpr int LineHeight = 16;
    static constexpr int LinesPerPage = 11;

    BookHand(const std::filesystem::path& folder, const Palette& palette);

    bool has(const std::string& character) const { return face_.has(character); }
    int width(std::string_view text) const { return face_.width(text); }
    void draw(Picture& picture, std::string_view text, int left, int top, Colour ink,
              Colour capitalInk) const;

    /// One line of UTF-8 as the bytes of a parchment file, without a line end.
    std::vector<uint8_t> encode(std::string_view text) const;
    /// The contents of "letras": a table of addresses by code, then each glyph's dots and its advance.
    std::vector<uint8_t> strokeFile() const;

private:
    uint8_t code(const std::string& character) const;

    Face face_;
    std::map<std::string, uint8_t> codes_;
};

}  // namespace tools
