#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "rt/object.h"

template <typename T>
class JArr;

/// An immutable UTF-16 text, shared between its copies, or null. Lengths and indices count code units.
/// Its operations raise NullPointerException on null; printing and `+` read null as "null".
class jstring {
public:
    constexpr jstring() = default;
    constexpr jstring(std::nullptr_t) {}
    jstring(const char16_t* literal) : jstring(std::u16string_view(literal)) {}
    explicit jstring(std::u16string_view text);

    bool isNull() const { return !units; }
    std::u16string_view deref() const;
    int32_t length() const { return static_cast<int32_t>(deref().size()); }
    const char16_t* begin() const { return deref().data(); }
    const char16_t* end() const { return begin() + count; }
    char16_t charAt(int32_t index) const;

    /// Case is that of ASCII and Latin-1, here and in the two conversions. False when `other` is null.
    bool equalsIgnoreCase(const jstring& other) const;
    bool startsWith(const jstring& prefix) const;
    /// The first position, or -1.
    int32_t indexOf(const jstring& other) const;
    int32_t indexOfChar(char16_t unit) const;

    jstring concat(const jstring& other) const;
    jstring substring(int32_t from) const;
    /// From `from` up to but not including `to`.
    jstring substringRange(int32_t from, int32_t to) const;
    jstring replaceChar(char16_t from, char16_t to) const;
    jstring replace(const jstring& target, const jstring& replacement) const;
    /// The parts between separators, without the empty ones at the end; always at least one.
    JArr<jstring> split(const jstring& separator) const;
    jstring toUpperCase() const;
    jstring toLowerCase() const;
    jstring trim() const;

    /// Compares the characters. Null equals only null.
    friend bool operator==(const jstring& a, const jstring& b) {
        return a.isNull() || b.isNull() ? a.isNull() == b.isNull() : a.deref() == b.deref();
    }

private:
    std::shared_ptr<const char16_t[]> units;
    size_t count = 0;
};

class JStringBuffer;

std::u16string toU16String(const jstring& text);
std::u16string toU16Int(int32_t value);
std::u16string toU16Long(int64_t value);
std::u16string toU16Short(int16_t value);
std::u16string toU16Byte(int8_t value);
std::u16string toU16Char(char16_t unit);
std::u16string toU16Boolean(bool value);
std::u16string toU16Float(float value);
std::u16string toU16Double(double value);
std::u16string toU16Chars(const char16_t* literal);
std::u16string toU16Object(const JObj* object);
std::u16string toU16Buffer(const JStringBuffer* buffer);

/// A number, a boolean or a UTF-16 character. Plain `char` is left out: it would print as a number.
template <typename T>
concept Primitive = std::is_arithmetic_v<T> && !std::same_as<T, char>;

template <Primitive T>
std::u16string toU16(T value) {
    if constexpr (std::same_as<T, bool>) {
        return toU16Boolean(value);
    } else if constexpr (std::same_as<T, char16_t>) {
        return toU16Char(value);
    } else if constexpr (std::same_as<T, float>) {
        return toU16Float(value);
    } else if constexpr (std::same_as<T, double>) {
        return toU16Double(value);
    } else {
        return toU16Long(static_cast<int64_t>(value));
    }
}

jstring jstringFromLiteral(const char16_t* literal);
/// Knows sequences of up to three bytes; any other byte becomes "?".
jstring jstringFromUtf8(std::string_view text);
jstring jstringFromInt(int32_t value);
jstring jstringFromObject(const JObj* object);
jstring jstringConcat(const jstring& a, const jstring& b);
/// Applies a printf format with one integer conversion; at most 63 bytes of the result are kept.
jstring formatInt(const jstring& format, int32_t value);

std::string toUtf8(const jstring& text);
/// Raises NumberFormatException unless the whole text is a decimal number, which is clamped to 32 bits.
int32_t parseInt(const jstring& text);

inline jstring operator+(const jstring& a, const jstring& b) {
    return jstringConcat(a, b);
}

template <std::same_as<jstring> Text, Primitive T>
jstring operator+(const Text& text, T value) {
    return jstring(toU16String(text) + toU16(value));
}

/// A text under construction.
class JStringBuffer : public JObj {
public:
    std::u16string text;

    JStringBuffer& append(const jstring& more) {
        text += toU16String(more);
        return *this;
    }

    template <Primitive T>
    JStringBuffer& append(T value) {
        text += toU16(value);
        return *this;
    }

    jstring toString() const { return jstring(text); }
};
