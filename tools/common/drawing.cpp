/*
 * Reads pixel drawings from text in one pass over the lines. The constructor carries two things
 * from line to line: the legend and the list of open pictures. Each word of a pixel row adds one
 * row to the open picture in the same position. A letter is looked up when its row is read, so a
 * later legend leaves finished rows alone.
 */
#include "common/drawing.h"

#include <stdexcept>

namespace tools {
namespace {

using Legend = std::map<char, Colour>;

void readLegend(const SourceLine& line, const Palette& palette, Legend& legend) {
    const std::vector<std::string> words = line.words();
    for (const std::string& word : std::span(words).subspan(1)) {
        if (word.size() < 3 || word[1] != '=') line.fail("expected letter=ramp.shade, not '" + word + "'");
        legend[word[0]] = palette.colour(word.substr(2), line);
    }
}

void appendRow(Picture& picture, const std::string& row, const Legend& legend, const SourceLine& line) {
    if (row.size() < 3 || row.back() != '|') line.fail("a row of pixels stands between two bars");
    const int width = static_cast<int>(row.size()) - 2;
    if (picture.height() > 0 && width != picture.width()) {
        line.fail(std::to_string(width) + " pixels in a drawing " + std::to_string(picture.width()) +
                  " wide");
    }
    // cut() copies the picture into one that is a row taller and clear at the bottom. On an empty
    // picture it also sets the width: `|.kkk.|` has 7 characters and makes it 5 wide.
    picture = picture.cut(0, 0, width, picture.height() + 1);
    for (int x = 0; x < width; ++x) {
        const auto colour = legend.find(row[x + 1]);
        if (colour == legend.end()) line.fail(std::string("no colour for '") + row[x + 1] + "'");
        picture.set(x, picture.height() - 1, colour->second);
    }
}

}  // namespace

Drawings::Drawings(const std::filesystem::path& path, const Palette& palette) : file_(path.string()) {
    Legend legend{{'.', Clear}};
    std::vector<Picture*> current;
    for (const SourceLine& line : readSource(path)) {
        const std::vector<std::string> words = line.words();
        if (words[0] == "colours") {
            readLegend(line, palette, legend);
        } else if (words[0] == "drawing" && words.size() > 1) {
            current.clear();
            for (const std::string& name : std::span(words).subspan(1)) {
                if (has(name)) line.fail("a second drawing named " + name);
                // The entry is made at once, so a name repeated within one line is caught too. The
                // pointer stays valid because a std::map never moves its elements.
                current.push_back(&pictures_[name]);
            }
        } else if (words[0].front() == '|' && words.size() == current.size()) {
            for (size_t i = 0; i < words.size(); ++i) appendRow(*current[i], words[i], legend, line);
        } else {
            line.fail("expected 'colours', 'drawing NAME' or a row of pixels for each name");
        }
    }
}

const Picture& Drawings::operator[](const std::string& name) const {
    if (!has(name)) throw std::runtime_error(file_ + ": no drawing named " + name);
    return pictures_.at(name);
}

}  // namespace tools
