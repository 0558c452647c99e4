#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// How many times the picture is enlarged in the screen image: 1 to 3.
extern int32_t windowScale;
extern bool startFullscreen;
extern bool writeLog;
/// The renderer's name as it was typed; empty leaves the choice to the platform.
extern std::string requestedRenderer;

/// Sets the options above and `fixedSeed`, each to its default unless `arguments` say otherwise. Returns the
/// arguments that are no options.
std::vector<std::string> readOptions(const std::vector<std::string>& arguments);

/// The arguments that an icon's tool types ("NAME" or "NAME=value") stand for.
std::vector<std::string> argumentsFromToolTypes(const std::vector<std::string>& toolTypes);
