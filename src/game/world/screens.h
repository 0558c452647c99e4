#pragma once

#include <cstdint>

#include "game/world/screen_grid.h"

/// The screens that the story or the engine singles out, by number. The index of a screen's first variant
/// equals its number, so comparing `Game::currentScreen` with one of these also asks for that variant.
namespace Screen {
enum Number : int32_t {
    Refectory = 3,
    RefectorySouth = 4,
    AbbotsCell = 13,
    ChapterPorch = 26,
    KeepPorch = 28,
    KeepHall = 29,
    Choir = 34,
    AltarChapel = 38,
    Ossuary = 40,
    OssuaryStair = 42,
    CloisterSouthWest = 52,
    ChapterHouse = 58,
    Cemetery = 61,
    FriarsCell = 62,
    IlluminatorsDesk = 72,
    QuillardsDesk = 75,
    PathToBaths = 85,
    Pigpen = 89,
    WestAisle = 96,
    RelicHallDoor = 98,
    FireRoom = 103,
    LibrarySouthEast = 112,
    MirrorRoom = 114,
    HiddenRoom = 115,
    RelicHall = 116,
    SideChapel = 117,
    Workshop = 118,
    BathsAnteroom = 119,
    WorkshopStandIn = ScreenGrid::WorkshopStandIn,
    Baths = 122,
    HiddenStairMiddle = 127,
    HiddenStairTop = 128,
    Graves = 130,
    Storeroom = 132,
    EastWall = 137,
    Postern = 138,
    OpenMirrorRoom = ScreenGrid::MirrorStandIn,
};

/// Lit as a crypt at every hour, half as bright as the night. The tool that bakes the map reads it too.
constexpr int32_t Crypt[] = {Ossuary, OssuaryStair, HiddenStairMiddle, HiddenStairTop};
}  // namespace Screen
