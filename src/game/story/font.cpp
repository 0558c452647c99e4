/*
 * Draws text from a picture that holds one row of cells. drawString moves a pen along the text,
 * drawGlyph looks each character up in Remapped, and drawStamp copies one cell. An accented letter
 * is two stamps, the plain letter and then its mark, so the picture needs no cell for the pair.
 */
#include "game/story/font.h"

#include <algorithm>
#include <iterator>

#include "native/frame.h"
#include "presentation/overlays/scoreboard.h"

namespace {

/// A cell of the picture, and how far down it is drawn.
struct Stamp {
    int32_t code;
    // In pixels; a negative value raises the cell.
    int32_t drop = 0;
};

// Marks are kept in the cells of codes that no text uses.
constexpr Stamp NoMark{0};
constexpr Stamp Diaeresis{61, -1};
constexpr Stamp Acute{96, -2};
constexpr Stamp Grave{104, -2};
constexpr Stamp Circumflex{105, -2};
constexpr Stamp DotAbove{115, -2};
constexpr Stamp Ogonek{116, 2};

struct Glyph {
    char16_t character;
    Stamp letter;
    Stamp mark = NoMark;
};

/// The characters that are not in the cell of their own code.
// clang-format off
constexpr Glyph Remapped[] = {
    {u'!', {93}}, {u'\'', {97}}, {u',', {60}}, {u'¡', {92}}, {u'¿', {64}},
    {u'Ç', {106, 1}}, {u'Ł', {114}}, {u'Ñ', {94}}, {u'Œ', {107}}, {u'ß', {62}},
    {u'À', {u'A'}, Grave}, {u'Á', {u'A'}, Acute}, {u'Â', {u'A'}, Circumflex}, {u'Ä', {u'A'}, Diaeresis},
    {u'È', {u'E'}, Grave}, {u'É', {u'E'}, Acute}, {u'Ê', {u'E'}, Circumflex},
    {u'Ì', {u'I'}, Grave}, {u'Í', {u'I'}, Acute}, {u'Î', {u'I'}, Circumflex},
    {u'Ò', {u'O'}, Grave}, {u'Ó', {u'O'}, Acute}, {u'Ô', {u'O'}, Circumflex}, {u'Ö', {u'O'}, Diaeresis},
    {u'Ù', {u'U'}, Grave}, {u'Ú', {u'U'}, Acute}, {u'Û', {u'U'}, Circumflex}, {u'Ü', {u'U'}, Diaeresis},
    {u'Ć', {u'C'}, Acute}, {u'Ń', {u'N'}, Acute}, {u'Ś', {u'S'}, Acute}, {u'Ź', {u'Z'}, Acute},
    {u'Ą', {u'A'}, Ogonek}, {u'Ę', {u'E'}, Ogonek}, {u'Ż', {u'Z'}, DotAbove},
};
// clang-format on

void drawStamp(Stamp stamp, int32_t x, int32_t y, JGraphics& graphics) {
    constexpr int32_t Size = BitmapFont::CellSize;
    const int32_t column = stamp.code - BitmapFont::FirstCode;
    // Codes below FirstCode have no cell. NoMark ends here, and so does a phrase's '*', which
    // leaves a gap. A space passes, but its column of -13 puts the picture outside the clip, so
    // nothing shows.
    if (column < 0 && stamp.code != u' ') return;
    graphics.setClip(x, y + stamp.drop, Size, Size);
    // The picture is shifted left until the wanted cell lies under the clip: 'A' is column 65 - 45
    // = 20, so it starts at x - 160.
    graphics.drawImage(Scoreboard::currentFont, x - column * Size, y + stamp.drop);
}

}  // namespace

void BitmapFont::drawGlyph(int32_t code, int32_t x, int32_t y, JGraphics& graphics) {
    const Glyph* glyph = std::ranges::find(Remapped, code, &Glyph::character);
    // A code that is not in the table is its own cell number.
    if (glyph == std::end(Remapped)) return drawStamp({code}, x, y, graphics);
    drawStamp(glyph->letter, x, y, graphics);
    drawStamp(glyph->mark, x, y, graphics);
}

void BitmapFont::drawString(const jstring& text, int32_t x, int32_t y, JGraphics& graphics) {
    constexpr int32_t LineHeight = 10;
    constexpr int32_t WideLineHeight = 14;
    // The length is that of the whole text, line marks included, and every line starts at this
    // same left edge.
    const int32_t left = x == Centred ? (PictureWidth - text.length() * CellSize) / 2 : x;
    int32_t pen = left;
    for (const char16_t character : text) {
        if (character == u'_' || character == u'%') {
            pen = left;
            y += character == u'_' ? LineHeight : WideLineHeight;
        } else {
            drawGlyph(character, pen, y, graphics);
            pen += CellSize;
        }
    }
}
