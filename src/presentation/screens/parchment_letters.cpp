/*
 * Turns one or two bytes of a text into a glyph code, an ink and at most one drawn mark.
 * prepareLetter looks the byte up in the spelling tables, and prepare sets the ink and the mark
 * flags in Parchment; drawMark reads those flags later, once the glyph's dots are done. One letter
 * therefore has to be finished before the next is prepared.
 */
#include "presentation/screens/parchment_letters.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "presentation/screens/parchment.h"

namespace {

constexpr int32_t BlackInk = 0x000000;
constexpr int32_t RedInk = 0xD00000;

/// From the pen's position.
struct Line {
    int32_t x1, y1, x2, y2;
};

// wanted refers to a flag in Parchment, so setting it, even through a const Mark, changes the
// shared flag.
struct Mark {
    bool& wanted;
    std::initializer_list<Line> lines;
};

// The order is the precedence in drawMark, which draws one mark only: for an ê after an apostrophe
// the circumflex wins. A mark may use row 15, which no dot of a glyph can.
const Mark Marks[] = {
    {Parchment::acuteMark, {{2, 1, 4, 0}, {3, 1, 5, 0}}},
    {Parchment::graveMark, {{4, 1, 2, 0}, {5, 1, 3, 0}}},
    {Parchment::circumflexMark, {{2, 0, 4, 2}, {3, 0, 5, 2}, {2, 0, 0, 2}, {3, 0, 1, 2}}},
    {Parchment::apostropheMark, {{0, 3, 1, 1}, {1, 3, 2, 1}}},
    {Parchment::cedillaMark, {{0, 15, 3, 13}, {1, 15, 3, 13}}},
    {Parchment::ogonekMark, {{4, 13, 3, 14}, {4, 14, 5, 14}}},
    {Parchment::dotMark, {{4, 1, 3, 1}, {4, 2, 3, 2}}},
    {Parchment::barMark, {{0, 8, 4, 6}, {1, 8, 5, 6}}},
};

constexpr bool* Acute = &Parchment::acuteMark;
constexpr bool* Grave = &Parchment::graveMark;
constexpr bool* Circumflex = &Parchment::circumflexMark;
constexpr bool* Cedilla = &Parchment::cedillaMark;
constexpr bool* Ogonek = &Parchment::ogonekMark;
constexpr bool* Dot = &Parchment::dotMark;
constexpr bool* Bar = &Parchment::barMark;

/// The slash's place in the hand holds the n with its tilde.
constexpr char16_t TildeGlyph = u'/';

struct Spelling {
    char16_t letter;
    char16_t glyph;
    bool* mark;
};

// clang-format off
constexpr Spelling Latin1[] = {
    {u'á', u'a', Acute}, {u'é', u'e', Acute}, {u'í', u'i', Acute}, {u'ó', u'o', Acute}, {u'ú', u'u', Acute},
    {u'à', u'a', Grave}, {u'è', u'e', Grave}, {u'ì', u'i', Grave}, {u'ò', u'o', Grave}, {u'ù', u'u', Grave},
    {u'À', u'A', Grave}, {u'ç', u'c', Cedilla}, {u'ñ', TildeGlyph, nullptr},
};
/// Also Latin-1, and the only ones known after an apostrophe.
constexpr Spelling Circumflexes[] = {
    {u'â', u'a', Circumflex}, {u'ê', u'e', Circumflex}, {u'î', u'i', Circumflex},
    {u'ô', u'o', Circumflex}, {u'û', u'u', Circumflex},
};
/// Told apart by their second byte alone.
constexpr Spelling Utf8[] = {
    {u'á', u'a', Acute}, {u'é', u'e', Acute}, {u'í', u'i', Acute}, {u'ó', u'o', Acute},
    {u'ń', u'n', Acute}, {u'ć', u'c', Acute}, {u'ś', u's', Acute}, {u'ź', u'z', Acute},
    {u'ą', u'a', Ogonek}, {u'ę', u'e', Ogonek}, {u'ż', u'z', Dot}, {u'ł', u'l', Bar},
    {u'ñ', TildeGlyph, nullptr},
};
// clang-format on

int32_t latin1Byte(const Spelling& spelling) {
    return spelling.letter;
}

int32_t secondUtf8Byte(const Spelling& spelling) {
    // é is U+00E9 and gives 0xA9; ł is U+0142 and gives 0x82. The letters of the Utf8 table must
    // differ in their low six bits, as find takes the first match: ź and ú would both give 0xBA.
    return 0x80 | (spelling.letter & 0x3F);
}

const Spelling* find(std::span<const Spelling> table, int32_t byte, int32_t (*byteOf)(const Spelling&)) {
    const auto found = std::ranges::find(table, byte, byteOf);
    return found != table.end() ? &*found : nullptr;
}

bool isApostrophe(int32_t byte) {
    constexpr int32_t Curly = 146;
    return byte == u'\'' || byte == Curly || byte == u'´';
}

bool isUtf8Lead(int32_t byte) {
    // Taken as leads, these three bytes cannot also stand for Latin-1 letters.
    return byte >= 0xC3 && byte <= 0xC5;
}

/// True of 64 to 95 and of 192 to 223.
bool isCapital(int32_t code) {
    return (code & 0x60) == 0x40;
}

/// A byte that has no spelling is the code of its own glyph.
int32_t prepare(int32_t byte, const Spelling* spelling) {
    // Each flag is either set or cleared, so nothing is left of the previous letter. A null mark
    // matches no flag.
    for (const Mark& mark : Marks) mark.wanted = spelling != nullptr && spelling->mark == &mark.wanted;
    const int32_t glyph = spelling != nullptr ? spelling->glyph : byte;
    // The glyph decides, not the byte, so À is red like A.
    Parchment::inkColour = isCapital(glyph) ? RedInk : BlackInk;
    return glyph;
}

}  // namespace

bool isLetterPrefix(int32_t byte) {
    return isApostrophe(byte) || isUtf8Lead(byte);
}

int32_t prepareLetter(int32_t byte) {
    const Spelling* spelling = find(Latin1, byte, latin1Byte);
    return prepare(byte, spelling != nullptr ? spelling : find(Circumflexes, byte, latin1Byte));
}

int32_t prepareLetter(int32_t prefix, int32_t byte) {
    if (isUtf8Lead(prefix)) return prepare(byte, find(Utf8, byte, secondUtf8Byte));
    const int32_t glyph = prepare(byte, find(Circumflexes, byte, latin1Byte));
    // This has to follow prepare, which has just cleared the flag.
    Parchment::apostropheMark = true;
    return glyph;
}

void drawMark(JGraphics& page) {
    const Mark* mark = std::ranges::find_if(Marks, [](const Mark& candidate) { return candidate.wanted; });
    if (mark == std::end(Marks)) return;
    const int32_t x = Parchment::penX;
    const int32_t y = Parchment::penY;
    for (const Line& line : mark->lines) page.drawLine(x + line.x1, y + line.y1, x + line.x2, y + line.y2);
}
