/*
 * Fills the constant tables from which the doors are built, drawn and turned into exits of the
 * map. `classInit` runs the four listing functions. The tables are looked up in different ways:
 * starting doors by door number, passages by their pass, shapes by orientation, and the remaining
 * ones by `Kind`. A new door or kind therefore needs its entry in each table concerned, at the
 * matching position.
 */
#include "game/engine/game.h"
#include "game/world/doors.h"
#include "presentation/audio/sounds.h"

namespace {

// The values are positions in the lists of `listKinds`, so both must keep the same order.
enum Kind : int32_t { Cell = 0, Outhouse = 1, Church = 2, Slab = 3, Library = 4, Gate = 5 };

// Values for the rows of the starting doors.
constexpr int32_t Forward = 0, Backward = 1;
// A locked door is passed over when callers are answered, and so stays as it is, be it open or
// shut.
constexpr int32_t Free = 0, Locked = 1;
constexpr int32_t Shut = 0, Open = 1;

int32_t exitsIndex(ScreenGrid::Cell cell) {
    return MapFormat::exitsIndex(Tables::floorRowOffsets[cell.floor], cell.column, cell.row);
}

/// The way from a screen to its neighbour on `side`.
Doors::Passage doorway(Pass pass, ScreenGrid::Cell cell, Orientation side) {
    // A closed door has to block both directions, so each of the two screens gets the bit of its
    // own side. A doorway to the east closes the east of `cell` and the west of the screen beyond.
    const Offset step = Tables::stepVectors.row(side);
    const ScreenGrid::Cell beyond{cell.column + step.dx, cell.row + step.dy, cell.floor};
    return {pass,
            {{exitsIndex(cell), MapFormat::closedSide(side)},
             {exitsIndex(beyond), MapFormat::closedSide(turned(side, HalfTurn))}}};
}

// The foot gets the way up and the screen above it the way down: the hidden stair joins (6, 2) on
// floor 0 to (6, 2) on floor 1.
Doors::Passage stairway(Pass pass, ScreenGrid::Cell foot) {
    const ScreenGrid::Cell head{foot.column, foot.row, foot.floor + 1};
    return {pass, {{exitsIndex(foot), Game::StairsUp}, {exitsIndex(head), Game::StairsDown}}};
}

// `resetDoors` reads row `id - FirstDoorId`, so moving a row gives its values to another door. The
// keep gate starts both locked and open, which holds it open until it is unlocked.
void listDoors() {
    Doors::startingDoors = {
        {Pass::AbbotsCell, North, {97, 55, 2}, Backward, Free, Shut, Cell},
        {Pass::DormitoryWest, West, {183, 30, 2}, Backward, Free, Shut, Cell},
        {Pass::CellarersQuarters, North, {94, 136, 2}, Forward, Free, Shut, Cell},
        {Pass::CellPassage, South, {158, 40, 2}, Backward, Free, Shut, Cell},
        {Pass::Altar, South, {128, 38, 4}, Forward, Free, Shut, Slab},
        {Pass::KeepGate, South, {60, 97, 2}, Forward, Locked, Open, Gate},
        {Pass::Shed, South, {94, 147, 8}, Backward, Free, Shut, Outhouse},
        {Pass::Workshop, North, {95, 181, 8}, Backward, Free, Shut, Outhouse},
        {Pass::Baths, West, {93, 175, 8}, Backward, Free, Shut, Outhouse},
        {Pass::FriarsCell, West, {170, 30, 2}, Backward, Free, Shut, Cell},
        {Pass::ChurchWest, East, {132, 128, 2}, Forward, Free, Shut, Church},
        {Pass::ChurchEast, West, {139, 128, 2}, Backward, Free, Shut, Church},
        {Pass::DormitoryEast, West, {200, 30, 2}, Backward, Free, Shut, Cell},
        {Pass::LibraryStair, North, {95, 42, 17}, Backward, Free, Shut, Library},
        {Pass::Library, North, {95, 43, 24}, Backward, Free, Shut, Library},
        {Pass::Antechamber, East, {102, 64, 2}, Forward, Free, Shut, Cell},
        {Pass::Storeroom, South, {96, 68, 0}, Backward, Free, Shut, Cell},
    };
}

// The rows need not match those of the doors, as they are found by pass. The church has two leaves
// but one row, under the pass of the western leaf; the hidden stair has a row and no door.
void listPassages() {
    Doors::passages = {
        doorway(Pass::AbbotsCell, {5, 3, 0}, East),
        doorway(Pass::DormitoryWest, {11, 1, 0}, South),
        doorway(Pass::CellarersQuarters, {5, 8, 0}, East),
        doorway(Pass::CellPassage, {9, 2, 0}, East),
        doorway(Pass::Altar, {7, 2, 0}, East),
        doorway(Pass::KeepGate, {3, 5, 0}, South),
        doorway(Pass::Shed, {5, 9, 0}, East),
        doorway(Pass::Workshop, {5, 11, 0}, East),
        doorway(Pass::Baths, {5, 10, 0}, South),
        doorway(Pass::FriarsCell, {10, 1, 0}, South),
        doorway(Pass::ChurchWest, {8, 7, 0}, South),  // For both leaves.
        doorway(Pass::DormitoryEast, {12, 1, 0}, South),
        doorway(Pass::LibraryStair, {5, 2, 1}, East),
        doorway(Pass::Library, {5, 2, 2}, East),
        stairway(Pass::HiddenStair, {6, 2, 0}),
        doorway(Pass::Antechamber, {6, 3, 0}, South),
        doorway(Pass::Storeroom, {5, 4, 0}, East),
    };
}

// Each table has one row per orientation. The same row serves for a direction relative to the
// camera when a door is drawn, and for the door's own direction on the map when its cells are
// found.
void listShapes() {
    Doors::narrowLeaf = {
        {{2, 0}, {0, -1}, {-1, -34}, 1, 1, {0, 0}, {1, 0}},
        {{0, -4}, {-1, -1}, {-1, -42}, 0, 0, {0, 0}, {0, -1}},
        {{-2, 0}, {-1, 0}, {-5, -42}, 0, 1, {0, 0}, {-1, 0}},
        {{0, 4}, {0, 0}, {-5, -34}, 1, 0, {1, 1}, {0, 1}},
    };
    Doors::tallLeaf = {
        {{2, 0}, {0, -1}, {1, -42}, 1, 1, {0, 0}, {1, 0}},
        {{0, -4}, {-1, -1}, {1, -56}, 0, 0, {0, 0}, {0, -1}},
        {{-3, 0}, {-1, 1}, {-6, -56}, 0, 1, {0, 0}, {-1, 0}},
        {{0, 4}, {0, 0}, {-6, -42}, 1, 0, {1, 1}, {0, 1}},
    };
    Doors::stoneSlab = {
        {{2, 0}, {0, -1}, {-2, -36}, 1, 1, {0, 0}, {1, 0}},
        {{0, -4}, {-1, -1}, {8, -50}, 0, 0, {0, 0}, {0, -1}},
        {{-3, 0}, {-1, 1}, {-8, -50}, 0, 1, {0, 0}, {-1, 0}},
        {{0, 4}, {0, 0}, {-8, -36}, 1, 0, {1, 1}, {0, 1}},
    };
}

void listKinds() {
    Doors::Shape* const narrow = &Doors::narrowLeaf;
    // The gate has neither picture nor leaf: it is a part of the scenery, which changes with it.
    Doors::pictures = {{6, 40, 19}, {6, 40, 20}, {8, 54, 21}, {10, 48, 22}, {6, 40, 23}, {6, 40, 24}};
    // Counted in cells with the hinge included. The gate's 0 means that it neither blocks a cell
    // nor finds anyone in its way.
    Doors::leafLengths = {3, 3, 4, 4, 3, 0};
    Doors::openingDistances = {2, 2, 4, 4, 2, 2};
    // Pointers, not copies: a change to `narrowLeaf` affects all four kinds that share it.
    Doors::shapes = {narrow, narrow, &Doors::tallLeaf, &Doors::stoneSlab, narrow, narrow};
    Doors::openingClips = {Sounds::doorOpensClip,  Sounds::doorOpensClip,        Sounds::churchDoorOpensClip,
                           Sounds::altarOpensClip, Sounds::libraryDoorOpensClip, Sounds::NoClip};
    Doors::closingClips = {Sounds::doorClosesClip,        Sounds::doorClosesClip,
                           Sounds::churchDoorClosesClip,  Sounds::altarClosesClip,
                           Sounds::libraryDoorClosesClip, Sounds::NoClip};
}

}  // namespace

// No shape is current until `placeDoorSprite` picks one.
void J_ZA::classInit() {
    currentShape = nullptr;
    listDoors();
    listPassages();
    listShapes();
    listKinds();
}
