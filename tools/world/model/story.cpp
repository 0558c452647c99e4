/*
 * Pairs each room of the grid with the looks that the story gives it, and each look with the map
 * blocks that hold it. allViews walks the grid's cells, finds the state that lists a screen, and
 * asks blocksOf for the blocks of each value. The same table of states answers valueCountOf.
 */
#include "world/model/story.h"

#include <algorithm>

namespace world {
namespace {

using ScreenGrid::ScreensPerVariant;
using ScreenGrid::Variants;

struct State {
    std::string name;
    int values;
    std::vector<int> screens;
};

constexpr int HiddenRoom = 115;

// No screen stands in two rows: allViews stops at the first match, so the looks of a second row
// would never be made.
const std::vector<State> States = {
    {"jar", 3, {89}},
    {"graves", 3, {130, 132, 61}},
    {"postern", 2, {137, 138}},
    {"workshop", 6, {118}},
    {"baths", 3, {122, 119, 85}},
    {"keepGate", 2, {28, 29}},
    {"trial", 2, {26, 52, 58}},
    {"relicHall", 2, {96, 98, 116}},
    {"cellAtNight", 2, {62}},
    {"choir", 2, {34}},
    {"mirror", 2, {114}},
};

std::vector<int> everyVariantOf(int screen) {
    return {screen, ScreensPerVariant + screen, 2 * ScreensPerVariant + screen};
}

std::vector<int> blocksOf(ScreenGrid::Cell cell, int value) {
    const int screen = ScreenGrid::numberAt(cell);
    // The library's variants follow the friar's position, not the story.
    if (cell == ScreenGrid::MirrorCell) {
        return everyVariantOf(value == 0 ? screen : ScreenGrid::MirrorStandIn);
    }
    return {value % Variants * ScreensPerVariant + (value < Variants ? screen : ScreenGrid::WorkshopStandIn)};
}

}  // namespace

int valueCountOf(const std::string& state, const tools::SourceLine& where) {
    const auto found = std::ranges::find(States, state, &State::name);
    if (found == States.end()) where.fail("no story state named " + state);
    return found->values;
}

std::string View::name() const {
    // The hidden room has one look, at value 1, so a suffix would tell nothing apart.
    const bool plain = story.value == 0 || screen == HiddenRoom;
    return plain ? std::to_string(screen) : std::to_string(screen) + "." + std::to_string(story.value);
}

std::vector<View> allViews() {
    std::vector<View> views;
    for (int index = 0; index < ScreenGrid::CellCount; ++index) {
        const ScreenGrid::Cell cell = ScreenGrid::cellAtIndex(index);
        if (!ScreenGrid::isRoom(cell)) continue;
        const int screen = ScreenGrid::numberAt(cell);
        const auto state = std::ranges::find_if(
            States, [&](const State& each) { return std::ranges::count(each.screens, screen) > 0; });
        if (state == States.end()) {
            const Story story = screen == HiddenRoom ? Story{"mirror", 1} : Story{};
            views.push_back({screen, cell, story, everyVariantOf(screen)});
            continue;
        }
        for (int value = 0; value < state->values; ++value) {
            // Value 0 becomes the empty Story, not the state's name with 0, so that it equals the
            // default and shares its terrain in allAreas.
            views.push_back(
                {screen, cell, value == 0 ? Story{} : Story{state->name, value}, blocksOf(cell, value)});
        }
    }
    return views;
}

}  // namespace world
