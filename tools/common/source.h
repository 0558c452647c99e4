#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tools {

/// A line of a file in content/, which knows where it came from.
struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;

    /// The line's blank-separated words.
    std::vector<std::string> words() const;
    /// `word` as a whole number; fails at this line when it is none.
    int toInt(const std::string& word) const;
    /// Stops the tool with "file:line: message".
    [[noreturn]] void fail(const std::string& message) const;
};

/// The parts between separators. An empty one at the end is left out.
std::vector<std::string> split(const std::string& text, char separator);

/// The lines of a text file, without the empty ones and those that begin with '#'.
std::vector<SourceLine> readSource(const std::filesystem::path& path);

/// Writes a whole file, making its folder first.
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

using Arguments = std::vector<std::string>;

/// The body of a tool's main(): runs `tool`, and turns an exception into a message and status 1.
int runTool(int argc, char** argv, const std::function<void(const Arguments&)>& tool);

}  // namespace tools
