#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pages/brushes.h"

namespace tools::pages {

/// A line of a layout, read word by word. What is missing or malformed fails at that line.
class Command {
public:
    Command(const SourceLine& line, const Palette& palette)
        : line_(line), palette_(palette), words_(line.words()) {}

    const SourceLine& line() const { return line_; }
    bool atEnd() const { return next_ == words_.size(); }

    std::string word() {
        if (atEnd()) line_.fail("too few words for '" + words_[0] + "'");
        return words_[next_++];
    }

    int number() { return line_.toInt(word()); }
    Point point() { return {number(), number()}; }
    Box box() { return {number(), number(), number(), number()}; }

    /// The name of a file, counted from the layout's own folder.
    std::filesystem::path file() { return std::filesystem::path(line_.file).replace_filename(word()); }

    Colour colour() {
        const std::string name = word();
        return name == "clear" ? Clear : palette_.colour(name, line_);
    }

    /// The rest of the line: one or more of what `read` reads.
    template <typename Value>
    std::vector<Value> rest(Value (Command::*read)()) {
        std::vector<Value> values{(this->*read)()};
        while (!atEnd()) values.push_back((this->*read)());
        return values;
    }

    /// The two sides of "left=right".
    std::pair<std::string, std::string> sides(const std::string& setting) const {
        const size_t sign = setting.find('=');
        if (sign == std::string::npos) line_.fail("no option named '" + setting + "'");
        return {setting.substr(0, sign), setting.substr(sign + 1)};
    }

    /// Fails if any word has not been read.
    void finish() const {
        if (!atEnd()) line_.fail("too many words");
    }

private:
    const SourceLine& line_;
    const Palette& palette_;
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace tools::pages
