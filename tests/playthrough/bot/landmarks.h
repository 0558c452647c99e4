/*
 * Lists fixed points of the world as constants, each giving the way to face, then x, y and height.
 */
#pragma once

#include "game/world/place.h"

/// Where the player has business. content/world/landmarks.txt keeps the furniture off these points.
namespace Landmark {

// The Newcomer's MarkInTheChoir has the same four values, so a change here concerns that one too.
constexpr Place Stall{East, 131, 71, 2};
// Two further in x than the Newcomer's MarkAtTable (35 against 33), with the same facing, y and
// height.
constexpr Place Seat{East, 35, 74, 2};
constexpr Place Bed{North, 164, 27, 2};
constexpr Place InTheCell{West, 169, 23, 2};
constexpr Place LeavingTheCell{South, 169, 32, 2};
constexpr Place Lectern{North, 136, 70, 2};
constexpr Place Graves{West, 89, 89, 0};
constexpr Place Jar{East, 168, 167, 0};
constexpr Place Well{North, 136, 168, 2};

constexpr Place Postern{East, 191, 167, 0};

constexpr Place Kitchen{North, 72, 72, 2};
constexpr Place Oven{East, 58, 52, 2};
constexpr Place Scullery{East, 88, 42, 0};
constexpr Place Ossuary{East, 98, 42, 0};
constexpr Place HiddenStair{East, 110, 34, 10};

constexpr Place QuillardsDesk{North, 79, 69, 15};
constexpr Place Bestiary{North, 77, 74, 15};
constexpr Place MapTable{North, 42, 35, 15};

constexpr Place InTheLibrary{West, 72, 36, 24};
constexpr Place LostInTheLibrary{South, 76, 52, 24};
constexpr Place Mirror{West, 34, 108, 24};
constexpr Place HiddenRoom{South, 20, 103, 24};

}  // namespace Landmark
