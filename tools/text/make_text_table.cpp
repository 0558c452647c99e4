// Checks one language's labels and phrases, and writes them as C++.

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "text/labels.h"
#include "text/phrases.h"

namespace {

using namespace tools::text;

void writeLiteral(std::ostream& out, const Text& text) {
    out << "u\"";
    // Held as a plain unsigned number, so that the stream prints digits for the escape and the
    // cast alone makes a character.
    for (const unsigned code : text) {
        if (code <= u'~') {
            out << static_cast<char>(code);
        } else {
            // The width holds for one number only and is set again each time, while hex and the
            // fill stay on the stream.
            out << "\\u" << std::hex << std::setfill('0') << std::setw(4) << code;
        }
    }
    out << '"';
}

// The language becomes a C++ name after literals::, so it has to be a valid identifier.
std::string literalsSource(const std::string& language, const std::vector<Table>& tables) {
    std::ostringstream out;
    out << "// Generated from content/text/" << language << "/.\n\n#include \"texts/text_literals.h\"\n\n"
        << "const TextLiterals literals::" << language << " = {\n";
    for (const Table& table : tables) {
        out << "    ." << table.name << " = {\n";
        for (const Text& text : table.texts) {
            writeLiteral(out << "        ", text);
            out << ",\n";
        }
        out << "    },\n";
    }
    out << "};\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, [](const tools::Arguments& arguments) {
        if (arguments.size() != 4) {
            throw std::runtime_error("usage: make_text_table CODE LABELS PHRASES OUTPUT");
        }
        std::vector<Table> tables = readLabels(arguments[1]);
        // Designated initialisers must follow the order of declaration, and literalsSource keeps
        // the order it is given, so the phrases go after the labels.
        tables.push_back({"phrases", readPhrases(arguments[2])});
        // The source is complete in memory before the output is touched, so a failed check writes
        // nothing.
        const std::string source = literalsSource(arguments[0], tables);
        tools::writeFile(arguments[3], std::vector<uint8_t>(source.begin(), source.end()));
    });
}
