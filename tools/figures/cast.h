#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "figures/puppet.h"

namespace tools::figures {

using Cast = std::map<std::string, Puppet>;

/// Builds the puppets that cast.txt in `folder` describes; that file explains its own format.
Cast readCast(const std::filesystem::path& folder, const Palette& palette);

}  // namespace tools::figures
