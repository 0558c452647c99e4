/*
 * Gives the tools their text input, file output and error handling. readSource() tags each line it
 * keeps with its file and number, so that fail() can name the place in the exception it throws.
 * runTool() catches such exceptions and ends with a message on stderr and status 1.
 */
#include "common/source.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tools {

std::vector<std::string> SourceLine::words() const {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

int SourceLine::toInt(const std::string& word) const {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Both tests are needed: "12px" parses as 12 but stops early, while a number too large for int
    // is consumed whole and sets only the error. An empty word fails as well.
    if (error != std::errc() || stop != end) fail("'" + word + "' is not a whole number");
    return value;
}

void SourceLine::fail(const std::string& message) const {
    throw std::runtime_error(file + ":" + std::to_string(number) + ": " + message);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // "a,,b," gives "a", "" and "b".
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

std::vector<SourceLine> readSource(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        // Dropped lines count too, so the number matches the one a text editor shows.
        ++number;
        const size_t first = text.find_first_not_of(" \t");
        if (first != std::string::npos && text[first] != '#') lines.push_back({path.string(), number, text});
    }
    return lines;
}

void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure there still shows in the test below; the destructor
    // would hide it.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

int runTool(int argc, char** argv, const std::function<void(const Arguments&)>& tool) {
    try {
        tool(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace tools
