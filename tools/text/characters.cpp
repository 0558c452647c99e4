#include "text/characters.h"

#include <bit>
#include <cstdint>

namespace tools::text {
namespace {

constexpr TextView SmallLetters = u"abcdefghijklmnopqrstuvwxyzàáâäçèéêìíîñòóôöùúûüßąćęłńœśźż";
constexpr TextView Capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄÇÈÉÊÌÍÎÑÒÓÔÖÙÚÛÜßĄĆĘŁŃŒŚŹŻ";
constexpr TextView Signs = u" !',-.:;?¡¿";
static_assert(SmallLetters.size() == Capitals.size());

/// A UTF-8 sequence is a lead byte, whose leading ones count the bytes, and tails of the form 10xxxxxx.
constexpr int TailBits = 6;
constexpr unsigned TailMask = 0x3F;
constexpr unsigned TailTag = 0x80;
constexpr int LongestSequence = 3;

int leadingOnes(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte));
}

char tail(unsigned bits) {
    return static_cast<char>(TailTag | (bits & TailMask));
}

}  // namespace

Text decode(const SourceLine& line) {
    Text text;
    for (size_t next = 0; next < line.text.size();) {
        const char lead = line.text[next++];
        const int length = leadingOnes(lead);
        if (length == 1 || length > LongestSequence) line.fail("unknown character, or not UTF-8");
        unsigned code = static_cast<uint8_t>(lead) & (0x7Fu >> length);
        for (int i = 1; i < length; ++i, ++next) {
            if (leadingOnes(line.text[next]) != 1) line.fail("not UTF-8");
            code = code << TailBits | (static_cast<uint8_t>(line.text[next]) & TailMask);
        }
        text += static_cast<char16_t>(code);
    }
    return text;
}

std::string inQuotes(TextView text) {
    std::string bytes = "'";
    for (const unsigned code : text) {
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += {static_cast<char>(0xC0 | code >> TailBits), tail(code)};
        } else {
            bytes += {static_cast<char>(0xE0 | code >> 2 * TailBits), tail(code >> TailBits), tail(code)};
        }
    }
    return bytes + "'";
}

char16_t capital(char16_t letter) {
    const size_t index = SmallLetters.find(letter);
    return index == TextView::npos ? letter : Capitals[index];
}

bool inPanelFont(char16_t character) {
    return Capitals.find(character) != TextView::npos || Signs.find(character) != TextView::npos;
}

std::vector<Text> splitWords(TextView text) {
    std::vector<Text> words;
    for (size_t start = text.find_first_not_of(u' '); start != TextView::npos;) {
        const size_t end = text.find(u' ', start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(u' ', end);
    }
    return words;
}

}  // namespace tools::text
