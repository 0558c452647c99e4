/*
 * Turns one language's literals into the arrays that its table holds, as separate strings or as
 * one run of font codes.
 */
#include "texts/text_tables.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace literals {

JArr<jstring> toStrings(std::span<const char16_t* const> texts) {
    JArr<jstring> strings(static_cast<int32_t>(texts.size()));
    std::ranges::transform(texts, strings.begin(), jstringFromLiteral);
    return strings;
}

JArr<signed char> toFontCodes(std::span<const char16_t* const> texts) {
    std::vector<signed char> codes;
    for (const std::u16string_view text : texts) {
        // Each unit is narrowed to a byte, so codes must fit eight bits.
        codes.insert(codes.end(), text.begin(), text.end());
    }
    return JArr<signed char>(codes);
}

}  // namespace literals
