/*
 * Builds immutable UTF-16 texts and the operations on them. Methods reach the characters through
 * deref(), which raises on null, and work on views; those that give a text copy the result into a
 * new jstring, so nothing returned points into a temporary. replace() and split() share one
 * search, piecesAround(), and the case conversions share one rule for letters, isUpperCase().
 */
#include "rt/jstring.h"

#include <algorithm>
#include <vector>

#include "rt/array.h"
#include "rt/exception.h"

namespace {

constexpr size_t NotFound = std::u16string_view::npos;
constexpr char16_t CaseDistance = u'a' - u'A';

// The parameter is signed and wide because upperCase() passes a unit less 32, which is negative
// for control characters. U+00D7 lies among the capitals but is no letter; leaving it out also
// keeps the division sign, 32 above it, unchanged.
bool isUpperCase(int32_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'À' && unit <= u'Þ' && unit != u'×');
}

char16_t lowerCase(char16_t unit) {
    return isUpperCase(unit) ? static_cast<char16_t>(unit + CaseDistance) : unit;
}

char16_t upperCase(char16_t unit) {
    return isUpperCase(unit - CaseDistance) ? static_cast<char16_t>(unit - CaseDistance) : unit;
}

template <typename Convert>
jstring converted(std::u16string_view text, Convert convert) {
    std::u16string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return jstring(result);
}

int32_t indexOrMinusOne(size_t position) {
    return position == NotFound ? -1 : static_cast<int32_t>(position);
}

/// The pieces around each occurrence of the separator, leftmost first. An empty one occurs everywhere.
std::vector<std::u16string_view> piecesAround(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string_view> pieces;
    size_t start = 0;
    for (size_t found = text.find(separator); found != NotFound;
         found = text.find(separator, found + std::max<size_t>(separator.size(), 1))) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

jstring::jstring(std::u16string_view text) : count(text.size()) {
    // The array starts zeroed, so the extra unit ends the text with a zero. It also gives an empty
    // text an array of its own, which is what tells it from null.
    auto copy = std::make_shared<char16_t[]>(count + 1);
    std::ranges::copy(text, copy.get());
    units = std::move(copy);
}

std::u16string_view jstring::deref() const {
    if (isNull()) throwNullPointer();
    return {units.get(), count};
}

char16_t jstring::charAt(int32_t index) const {
    checkIndex(index, length());
    return units[index];
}

bool jstring::equalsIgnoreCase(const jstring& other) const {
    // This text is dereferenced first, so null raises here even when `other` is null too.
    const std::u16string_view text = deref();
    return !other.isNull() && std::ranges::equal(text, other.deref(), {}, lowerCase, lowerCase);
}

bool jstring::startsWith(const jstring& prefix) const {
    return deref().starts_with(prefix.deref());
}

int32_t jstring::indexOf(const jstring& other) const {
    return indexOrMinusOne(deref().find(other.deref()));
}

int32_t jstring::indexOfChar(char16_t unit) const {
    return indexOrMinusOne(deref().find(unit));
}

jstring jstring::concat(const jstring& other) const {
    return jstring(std::u16string(deref()).append(other.deref()));
}

jstring jstring::substring(int32_t from) const {
    // `from` may equal the length, which gives an empty text.
    if (from < 0 || from > length()) throwArrayIndexOutOfBounds(from, length());
    return jstring(deref().substr(from));
}

jstring jstring::substringRange(int32_t from, int32_t to) const {
    const int32_t size = length();
    // Together the tests ensure 0 <= from <= to <= size, so the count below is not negative: 1 and
    // 3 on "hello" give "el".
    if (from < 0 || to > size || from > to) throwArrayIndexOutOfBounds(to, size);
    return jstring(deref().substr(from, to - from));
}

jstring jstring::replaceChar(char16_t from, char16_t to) const {
    return converted(deref(), [=](char16_t unit) { return unit == from ? to : unit; });
}

jstring jstring::replace(const jstring& target, const jstring& replacement) const {
    const std::u16string_view joint = replacement.deref();
    const auto pieces = piecesAround(deref(), target.deref());
    // There is at least one piece, so front() is valid even for an empty text. The search covers
    // the original text only; occurrences that the replacement brings in are left alone.
    std::u16string result(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) {
        result.append(joint).append(pieces[i]);
    }
    return jstring(result);
}

JArr<jstring> jstring::split(const jstring& separator) const {
    auto pieces = piecesAround(deref(), separator.deref());
    // "a,b,," splits into "a" and "b", while the empty piece at the front of ",a" stays. The size
    // test keeps one empty part for a text such as ",,".
    while (pieces.size() > 1 && pieces.back().empty()) {
        pieces.pop_back();
    }
    JArr<jstring> parts(static_cast<int32_t>(pieces.size()));
    std::ranges::transform(pieces, parts.begin(), [](std::u16string_view piece) { return jstring(piece); });
    return parts;
}

jstring jstring::toUpperCase() const {
    return converted(deref(), upperCase);
}

jstring jstring::toLowerCase() const {
    return converted(deref(), lowerCase);
}

jstring jstring::trim() const {
    std::u16string_view text = deref();
    // Every unit up to the space counts as blank, so tabs, line ends and other control characters
    // go as well. A wholly blank text becomes empty, not null.
    while (!text.empty() && text.front() <= u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() <= u' ') {
        text.remove_suffix(1);
    }
    return jstring(text);
}
