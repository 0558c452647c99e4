#pragma once

#include <span>

#include "rt/array.h"
#include "rt/jstring.h"
#include "rt/object.h"
#include "texts/text_literals.h"

namespace literals {
JArr<jstring> toStrings(std::span<const char16_t* const> texts);
/// The texts end to end, a byte a character.
JArr<signed char> toFontCodes(std::span<const char16_t* const> texts);
}  // namespace literals

/// The texts of one language. An index names the same text in every language.
template <const TextLiterals& Literals>
struct TextTable : JObj {
    /// The lines of the score screen; the percentage goes in front of the second.
    static inline JArr<jstring> scoreTexts;
    /// Seven codes of the bitmap font for each hour, from night to compline.
    static inline JArr<signed char> hoursLine;
    /// No, yes.
    static inline JArr<jstring> yesNo;
    /// Classic, directional.
    static inline JArr<jstring> controlModes;
    /// Voices and effects, effects only, silence.
    static inline JArr<jstring> soundModes;
    static inline JArr<jstring> menuItems;
    /// The dialogue, by phrase number.
    static inline JArr<jstring> phrases;

    static void classInit() {
        scoreTexts = literals::toStrings(Literals.scoreTexts);
        hoursLine = literals::toFontCodes(Literals.hoursLine);
        yesNo = literals::toStrings(Literals.yesNo);
        controlModes = literals::toStrings(Literals.controlModes);
        soundModes = literals::toStrings(Literals.soundModes);
        menuItems = literals::toStrings(Literals.menuItems);
        phrases = literals::toStrings(Literals.phrases);
    }
};

struct J_k : TextTable<literals::de> {};
struct J_l : TextTable<literals::en> {};
struct J_m : TextTable<literals::es> {};
struct J_n : TextTable<literals::fr> {};
struct J_o : TextTable<literals::it> {};
struct J_p : TextTable<literals::pl> {};

using GermanTexts = J_k;
using EnglishTexts = J_l;
using SpanishTexts = J_m;
using FrenchTexts = J_n;
using ItalianTexts = J_o;
using PolishTexts = J_p;
