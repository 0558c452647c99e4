#pragma once

#include <string>

/// Hurries a game that has just been started through a few frames of every screen, overlay and kind of
/// weather, and sounds every clip and track. Of the animations, which are slow to load, it shows only one
/// whose resource is `focus`; a track or a loop of that name is heard for longer.
void tourTheGame(const std::string& focus);
