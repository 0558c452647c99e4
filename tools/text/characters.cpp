/*
 * Converts between the UTF-8 of source lines and UTF-16 text, and holds the character set of the
 * panel's font. That set is the capitals and the signs; small letters are known only so that
 * capital can replace them, which has to happen before inPanelFont is asked.
 */
#include "text/characters.h"

#include "rt/jstring.h"

namespace tools::text {
namespace {

// The two alphabets run in step, since capital uses the index of a small letter to find its
// capital. A new letter goes into both at the same place; the assertion notices a difference in
// length, not in order.
constexpr TextView SmallLetters = u"abcdefghijklmnopqrstuvwxyzàáâäçèéêìíîñòóôöùúûüßąćęłńœśźż";
constexpr TextView Capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄÇÈÉÊÌÍÎÑÒÓÔÖÙÚÛÜßĄĆĘŁŃŒŚŹŻ";
constexpr TextView Signs = u" !',-.:;?¡¿";
static_assert(SmallLetters.size() == Capitals.size());

}  // namespace

Text decode(const SourceLine& line) {
    const jstring text = jstringFromUtf8(line.text);
    // Encoding the result again and comparing it with the source shows up bytes that did not
    // survive the decoding.
    if (toUtf8(text) != line.text) line.fail("not UTF-8, or an unknown character");
    return Text(text.deref());
}

std::string inQuotes(TextView text) {
    return toUtf8(u"'" + jstring(text) + u"'");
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
        // After the last word this is npos: substr then takes the rest, and the search from npos
        // finds nothing, which ends the loop.
        const size_t end = text.find(u' ', start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(u' ', end);
    }
    return words;
}

}  // namespace tools::text
