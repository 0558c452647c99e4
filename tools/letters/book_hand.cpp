#include "letters/book_hand.h"

#include <algorithm>
#include <stdexcept>

namespace tools {
namespace {

constexpr int FirstCode = ',';
constexpr int CodeCount = 256 - FirstCode;
/// The address that the stroke file's table gives to the file's first byte.
constexpr int BaseAddress = 42711;
/// A dot is a row and a column, a nibble each. The last row ends the glyph, and its column is the advance.
constexpr int EndRow = 15;
constexpr int LastColumn = 15;

constexpr std::string_view AccentedCapitals = "ÀÁÂÄĄÇĆÈÉÊĘÌÍÎŁÑŃÒÓÔÖŒŚÙÚÜŹŻ";

bool isRed(int code) {
    return (code & 0x60) == 0x40;
}

/// Whether the writer takes a code beyond ASCII for a glyph, and not for a prefix or an accented letter.
bool isSpare(int code) {
    constexpr int PrefixesAndAccents[] = {146, 180, 192, 195, 196, 197};
    constexpr int FirstSmallAccent = 224;
    return code < FirstSmallAccent && std::ranges::count(PrefixesAndAccents, code) == 0;
}

std::map<std::string, uint8_t> assignCodes(const Face& face) {
    std::vector<uint8_t> spareRed{'['}, spareBlack;
    for (int code = 255; code >= 128; --code) {
        if (isSpare(code)) (isRed(code) ? spareRed : spareBlack).push_back(code);
    }
    std::map<std::string, uint8_t> codes;
    for (const auto& [character, glyph] : face.glyphs()) {
        if (character.size() == 1 && (character[0] >= FirstCode || character == " ")) {
            codes[character] = character[0];
        } else if (character == "ñ") {
            codes[character] = '/';  // where the writer itself looks for it
        } else {
            auto& spare = AccentedCapitals.find(character) != std::string_view::npos ? spareRed : spareBlack;
            if (spare.empty()) throw std::runtime_error("the hand has no code left for '" + character + "'");
            codes[character] = spare.back();
            spare.pop_back();
        }
    }
    return codes;
}

struct Dot {
    Colour stroke;
    int y, x;
    auto operator<=>(const Dot&) const = default;

    bool touches(const Dot& other) const {
        return stroke == other.stroke && std::abs(x - other.x) <= 1 && std::abs(y - other.y) <= 1;
    }
};

/// Stroke after stroke, the ink spreading along each from its upper left end.
std::vector<Dot> dotsInPenOrder(const Picture& glyph) {
    std::vector<Dot> dots;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            if (glyph.at(x, y) != Clear) dots.push_back({glyph.at(x, y), y - Face::Headroom, x});
        }
    }
    std::ranges::sort(dots);
    auto dry = dots.begin();
    for (auto pen = dots.begin(); pen != dots.end(); ++pen) {
        if (pen == dry) ++dry;  // the pen is lifted and set down anew
        dry = std::stable_partition(dry, dots.end(), [&](const Dot& dot) { return dot.touches(*pen); });
    }
    return dots;
}

void appendStrokes(std::vector<uint8_t>& file, const std::string& character, const Picture& glyph) {
    for (const Dot& dot : dotsInPenOrder(glyph)) {
        if (dot.y < 0 || dot.y >= EndRow || glyph.width() > LastColumn) {
            throw std::runtime_error("the hand's '" + character + "' does not fit 15 by 15 dots");
        }
        file.push_back(dot.y << 4 | dot.x);
    }
    file.push_back(EndRow << 4 | glyph.width());
}

}  // namespace

BookHand::BookHand(const std::filesystem::path& folder, const Palette& palette)
    : face_(folder, "hand", palette), codes_(assignCodes(face_)) {}

uint8_t BookHand::code(const std::string& character) const {
    if (!has(character)) throw std::runtime_error("the hand has no '" + character + "'");
    return codes_.at(character);
}

void BookHand::draw(Picture& picture, std::string_view text, int left, int top, Colour ink,
                    Colour capitalInk) const {
    for (const std::string& character : splitCharacters(text)) {
        face_.draw(picture, character, left, top, isRed(code(character)) ? capitalInk : ink);
        left += width(character);
    }
}

std::vector<uint8_t> BookHand::encode(std::string_view text) const {
    std::vector<uint8_t> bytes;
    for (const std::string& character : splitCharacters(text)) bytes.push_back(code(character));
    return bytes;
}

std::vector<uint8_t> BookHand::strokeFile() const {
    std::vector<uint8_t> file(2 * CodeCount);
    const auto beginGlyph = [&file](int code) {
        const size_t address = BaseAddress + file.size();
        file[2 * (code - FirstCode)] = address & 0xFF;
        file[2 * (code - FirstCode) + 1] = address >> 8;
    };
    // Codes without a glyph share an empty one.
    for (int code = FirstCode; code < FirstCode + CodeCount; ++code) beginGlyph(code);
    file.push_back(EndRow << 4);
    for (const auto& [character, code] : codes_) {
        if (code < FirstCode) continue;
        beginGlyph(code);
        appendStrokes(file, character, face_.glyph(character));
    }
    return file;
}

}  // namespace tools
