#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/picture.h"

namespace tools {

/// The hand-placed pixel drawings of a text file, by name:
///
///     colours k=ink.1 o=oak.3
///     drawing stool
///         |.kkk.|
///         |koook|
///
/// A letter keeps its colour until another `colours` line changes it; '.' is always clear.
/// Drawings of one height may stand side by side: `drawing a b`, then rows such as `|ko| |kok|`.
class Drawings {
public:
    Drawings(const std::filesystem::path& path, const Palette& palette);

    bool has(const std::string& name) const { return pictures_.contains(name); }
    const Picture& operator[](const std::string& name) const;
    const std::map<std::string, Picture>& all() const { return pictures_; }

private:
    std::string file_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace tools
