#pragma once

#include "world/plan/area.h"

namespace world {

/// A point at an absolute height.
struct Spot : Point {
    int height = 0;
};

struct Landmark : Spot {
    tools::SourceLine where;
};

struct Door : Landmark {
    /// The directions in which the leaf points from its hinge.
    Facing shut = East, open = East;
    int length = 0;
};

/// What the story asks of one screen.
struct ScreenNeeds {
    /// The sides through which routes are planned, and those of them that the story may shut.
    std::set<Facing> openSides, gates;
    bool stairsUp = false, stairsDown = false;
    std::vector<Landmark> stands, seats, objects, asides;
    std::vector<Door> doors;
};

struct Walk {
    tools::SourceLine where;
    int longest = 0;
    std::vector<Spot> points;
};

/// The contents of content/world/landmarks.txt, which explains itself.
struct Landmarks {
    explicit Landmarks(const std::vector<tools::SourceLine>& lines);

    std::map<int, ScreenNeeds> screens;
    std::vector<Walk> walks;
    Spot start;
};

}  // namespace world
