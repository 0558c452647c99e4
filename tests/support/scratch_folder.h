#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

/// Empty when the file cannot be read.
inline std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// An empty folder of a test's own, which goes when the test ends.
class ScratchFolder {
public:
    ScratchFolder() : folder((std::filesystem::temp_directory_path() / "morvek-XXXXXX").string()) {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Without a name, the folder itself with its final separator.
    std::string path(const std::string& name = "") const { return folder + "/" + name; }
    bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::string read(const std::string& name) const { return contentsOf(path(name)); }
    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << contents;
    }

private:
    std::string folder;
};
