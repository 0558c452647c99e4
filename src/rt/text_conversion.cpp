// Strings to and from UTF-8, numbers and other values.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rt/exception.h"
#include "rt/jstring.h"

namespace {

// Includes the terminating zero, so longer results are cut to 63 characters.
constexpr size_t FormatBufferSize = 64;
/// From here on, whole numbers are no longer written with ".0".
constexpr double PlainNotationLimit = 1e7;

// Turns each byte into one unit without decoding, hence for ASCII only.
std::u16string widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// The format must hold one conversion that suits T as it is passed to a variadic function.
template <typename T>
std::string formatted(const char* format, T value) {
    std::array<char, FormatBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

std::u16string realText(double value, const char* generalFormat) {
    // 3 becomes "3.0", while 0.5 takes the general format. So do NaN, which equals nothing, and
    // the infinities, which fail the limit.
    const bool plain = value == std::trunc(value) && std::abs(value) < PlainNotationLimit;
    return widen(formatted(plain ? "%.1f" : generalFormat, value));
}

/// Takes one character off the front of a text that is not empty.
char16_t takeUtf8(std::string_view& text) {
    const auto take = [&text] {
        const auto byte = static_cast<uint8_t>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const uint8_t lead = take();
    if (lead < 0x80) return lead;

    // Counts the continuation bytes. Any other lead byte gives one question mark and is consumed
    // alone, so a four-byte character becomes four of them. A sequence cut off by the end of the
    // text is treated likewise.
    const size_t following = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 0;
    if (following == 0 || following > text.size()) return u'?';
    // Keeps the lead's payload: five bits before one following byte, four before two. E2 82 AC
    // starts with 2, grows to 0x82 and ends as 0x20AC.
    uint32_t unit = lead & (0x3FU >> following);
    for (size_t i = 0; i < following; ++i) {
        unit = unit << 6 | (take() & 0x3FU);
    }
    return static_cast<char16_t>(unit);
}

}  // namespace

std::u16string toU16String(const jstring& text) {
    // Concatenation and `toUtf8` go through here, so a null string becomes the word "null" there
    // as well.
    return std::u16string(text.isNull() ? u"null" : text.deref());
}

std::u16string toU16Int(int32_t value) {
    return toU16Long(value);
}

std::u16string toU16Long(int64_t value) {
    return widen(std::to_string(value));
}

std::u16string toU16Short(int16_t value) {
    return toU16Long(value);
}

std::u16string toU16Byte(int8_t value) {
    return toU16Long(value);
}

std::u16string toU16Char(char16_t unit) {
    return {unit};
}

std::u16string toU16Boolean(bool value) {
    return value ? u"true" : u"false";
}

std::u16string toU16Float(float value) {
    return realText(value, "%.7g");
}

std::u16string toU16Double(double value) {
    return realText(value, "%.16g");
}

std::u16string toU16Chars(const char16_t* literal) {
    return literal;
}

std::u16string toU16Object(const JObj* object) {
    return object ? u"<obj>" : u"null";
}

std::u16string toU16Buffer(const JStringBuffer* buffer) {
    return buffer ? buffer->text : u"null";
}

jstring jstringFromLiteral(const char16_t* literal) {
    return literal;
}

jstring jstringFromUtf8(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        units += takeUtf8(text);
    }
    return jstring(units);
}

jstring jstringFromInt(int32_t value) {
    return jstring(toU16Int(value));
}

jstring jstringFromObject(const JObj* object) {
    return jstring(toU16Object(object));
}

jstring jstringConcat(const jstring& a, const jstring& b) {
    return jstring(toU16String(a) + toU16String(b));
}

jstring formatInt(const jstring& format, int32_t value) {
    // The format must have a single int conversion: "%03d" with 7 gives "007".
    return jstringFromUtf8(formatted(toUtf8(format).c_str(), value));
}

std::string toUtf8(const jstring& text) {
    std::string bytes;
    const auto put = [&bytes](int32_t byte) { bytes += static_cast<char>(byte); };
    // Units are encoded one by one, so a surrogate pair becomes two three-byte sequences, which
    // `jstringFromUtf8` turns back into the same pair.
    for (const char16_t unit : toU16String(text)) {
        if (unit < 0x80) {
            put(unit);
            continue;
        }
        if (unit < 0x800) {
            put(0xC0 | unit >> 6);
        } else {
            put(0xE0 | unit >> 12);
            put(0x80 | (unit >> 6 & 0x3F));
        }
        put(0x80 | (unit & 0x3F));
    }
    return bytes;
}

int32_t parseInt(const jstring& text) {
    const std::string digits = toUtf8(text);
    char* stop = nullptr;
    const long value = std::strtol(digits.c_str(), &stop, 10);
    // Empty text needs its own test, because there `stop` already equals the end. "12a" stops
    // early and is refused, whereas leading spaces and a sign are accepted by strtol.
    if (digits.empty() || stop != digits.c_str() + digits.size()) {
        throwException(JException::NumberFormatException, "NumberFormatException");
    }
    // Numbers out of range are pinned, not refused: "3000000000" gives 2147483647.
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}
