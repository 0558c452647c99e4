/*
 * Loads a set of letters into a map from UTF-8 character to glyph, and measures and draws text
 * with it. Both walk the text through splitCharacters() and look each character up with glyph(),
 * which throws for one that is missing.
 */
#include "letters/face.h"

#include <stdexcept>

#include "common/drawing.h"

namespace tools {
namespace {

constexpr int GlyphHeight = Face::Headroom + 16;

bool continuesCharacter(char byte) {
    // UTF-8 marks every byte after a character's first with the top bits 10: in C3 A9 (é) the
    // second byte is such a one.
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

/// The glyph of a line "character drawing drop drawing drop ...". Later drawings are centred on the first.
Picture compound(const SourceLine& line, const Drawings& drawings) {
    const std::vector<std::string> words = line.words();
    if (words.size() < 3 || words.size() % 2 == 0) line.fail("expected a character, then drawings and drops");
    Picture glyph;
    for (size_t i = 1; i < words.size(); i += 2) {
        if (!drawings.has(words[i])) line.fail("no drawing named " + words[i]);
        const Picture& part = drawings[words[i]];
        // The first drawing alone sets the width, and with it the advance. A drop of 0 puts a
        // drawing on row 2, the top of the line.
        if (i == 1) glyph = Picture(part.width(), GlyphHeight);
        glyph.stamp(part, (glyph.width() - part.width()) / 2, Face::Headroom + line.toInt(words[i + 1]));
    }
    return glyph;
}

}  // namespace

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (characters.empty() || !continuesCharacter(byte)) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

Face::Face(const std::filesystem::path& folder, const std::string& name, const Palette& palette)
    : name_(name), glyphs_{{" ", Picture(BlankWidth, GlyphHeight)}} {
    const Drawings drawings(folder / (name + ".txt"), palette);
    for (const auto& [character, drawing] : drawings.all()) {
        if (splitCharacters(character).size() > 1) continue;  // only a part of compounds
        // Starting the cut at row -2 moves the drawing down by the headroom: its row 0 becomes row
        // 2 of the glyph, and its row 15 the last.
        glyphs_[character] = drawing.cut(0, -Headroom, drawing.width(), GlyphHeight);
    }
    for (const SourceLine& line : readSource(folder / (name + "-compounds.txt"))) {
        // Compounds are built from the drawings, not from other compounds, and replace a plain
        // drawing of the same character.
        glyphs_[line.words()[0]] = compound(line, drawings);
    }
}

const Picture& Face::glyph(const std::string& character) const {
    if (!has(character)) throw std::runtime_error("the " + name_ + " has no '" + character + "'");
    return glyphs_.at(character);
}

int Face::width(std::string_view text) const {
    int width = 0;
    for (const std::string& character : splitCharacters(text)) width += glyph(character).width();
    return width;
}

void Face::draw(Picture& picture, std::string_view text, int left, int top, Colour ink) const {
    for (const std::string& character : splitCharacters(text)) {
        const Picture& shape = glyph(character);
        for (int y = 0; y < shape.height(); ++y) {
            for (int x = 0; x < shape.width(); ++x) {
                const Colour own = shape.at(x, y);
                // `top` is the top of the line, so the headroom is drawn in the two rows above it.
                // Clear pixels leave the picture as it was.
                if (own != Clear) picture.set(left + x, top - Headroom + y, ink == Clear ? own : ink);
            }
        }
        left += shape.width();
    }
}

}  // namespace tools
