#pragma once

#include <string>
#include <vector>

#include "common/source.h"
#include "game/world/screen_grid.h"

namespace world {

/// The value of one story state. The others are 0.
struct Story {
    std::string state;
    int value = 0;

    auto operator<=>(const Story&) const = default;
};

/// When something is there: always, or while a state has one of some values.
struct Condition {
    std::string state;
    unsigned valueBits = 0;

    bool holds(const Story& story) const {
        return state.empty() || (valueBits >> (story.state == state ? story.value : 0) & 1);
    }
};

/// How many values a state has; fails at `where` when there is no such state.
int valueCountOf(const std::string& state, const tools::SourceLine& where);

/// One look of one screen.
struct View {
    int screen = 0;
    ScreenGrid::Cell cell{};
    Story story;
    /// The blocks of the map files that show it: variant * 150 + screen number.
    std::vector<int> blocks;

    int originX() const { return cell.column * ScreenGrid::ScreenSize; }
    int originY() const { return cell.row * ScreenGrid::ScreenSize; }
    /// "34", or "34.1" for a later value of the screen's state.
    std::string name() const;
};

/// Every look of every screen. Together they cover each block that the game can load.
std::vector<View> allViews();

}  // namespace world
