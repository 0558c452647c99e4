/*
 * Reads a labels file into one table for each entry of Shapes. A line begins with a table's name,
 * and the quoted texts after it are checked, then gathered under that name, so lines of the same
 * table add up. The counts are compared only when the whole file has been read, and the tables
 * come out in the order of Shapes, whatever the order in the file.
 */
#include "text/labels.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "texts/text_literals.h"

namespace tools::text {
namespace {

constexpr std::string_view HoursLine = "hoursLine";

struct TableShape {
    std::string_view name;
    size_t count;
};

constexpr TextLiterals Layout{};
// The names are written out as designated initialisers by make_text_table, so they must match the
// members of TextLiterals and stand in the order of their declaration. The counts follow the
// arrays themselves.
constexpr auto Shapes = std::to_array<TableShape>({
    {"scoreTexts", Layout.scoreTexts.size()},
    {HoursLine, Layout.hoursLine.size()},
    {"yesNo", Layout.yesNo.size()},
    {"controlModes", Layout.controlModes.size()},
    {"soundModes", Layout.soundModes.size()},
    {"menuItems", Layout.menuItems.size()},
});

// Takes what stands between pairs of quotes and ignores the rest, such as the table's name. A text
// cannot hold a quote itself, and "" gives an empty text.
std::vector<Text> textsInQuotes(const SourceLine& line) {
    const Text source = decode(line);
    std::vector<Text> texts;
    for (size_t open = source.find(u'"'); open != Text::npos;) {
        const size_t close = source.find(u'"', open + 1);
        if (close == Text::npos) line.fail("a quote is not closed");
        texts.push_back(source.substr(open + 1, close - open - 1));
        open = source.find(u'"', close + 1);
    }
    return texts;
}

void checkLabel(const SourceLine& line, const Text& label) {
    if (!std::ranges::all_of(label, inPanelFont)) line.fail("unknown character in " + inQuotes(label));
}

/// The scoreboard draws an hour cell by cell, and a small letter there is the code of a ligature.
void checkHour(const SourceLine& line, const Text& hour) {
    const auto isCell = [](char16_t code) { return code >= u' ' && code <= u'z'; };
    if (hour.size() != TextLiterals::CellsPerHour || !std::ranges::all_of(hour, isCell)) {
        line.fail(inQuotes(hour) + " is not seven cells of the font");
    }
}

}  // namespace

std::vector<Table> readLabels(const std::filesystem::path& path) {
    std::map<std::string, std::vector<Text>> found;
    for (const SourceLine& line : readSource(path)) {
        const std::string name = line.words().front();
        // Without this check a misspelt name would fill an entry that the loop over Shapes never
        // looks at.
        if (std::ranges::count(Shapes, name, &TableShape::name) == 0) line.fail("there is no table " + name);
        for (const Text& text : textsInQuotes(line)) {
            name == HoursLine ? checkHour(line, text) : checkLabel(line, text);
            found[name].push_back(text);
        }
    }

    std::vector<Table> tables;
    for (const TableShape& shape : Shapes) {
        const std::string name(shape.name);
        // A table that the file never names gets an empty entry from the brackets, and so fails by
        // its count as well.
        if (found[name].size() != shape.count) {
            throw std::runtime_error(path.string() + ": " + name + " needs " + std::to_string(shape.count) +
                                     " texts");
        }
        tables.push_back({name, found[name]});
    }
    return tables;
}

}  // namespace tools::text
