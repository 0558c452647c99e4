#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "rt/streams.h"

/// The seventeen doors, and who may pass them.
struct J_ZA : JObj {
    /// `Game::doorAccess` by day: the altar opens only for those who know its secret.
    static constexpr Passes AccessByDay = Passes::upTo(Pass::Storeroom).without(Pass::Altar);
    /// Once the librarian has shut the keep, everyone leaves it through the ossuary.
    static constexpr Passes AccessAtClosing = Passes::upTo(Pass::Storeroom).without(Pass::KeepGate);
    static constexpr Passes AccessByNight = AccessAtClosing.without(Pass::Antechamber);

    /// The passes that the friar and the novice have from the start.
    static constexpr Passes FriarsPasses{Pass::CellPassage, Pass::KeepGate,   Pass::FriarsCell,
                                         Pass::ChurchWest,  Pass::ChurchEast, Pass::Antechamber};
    static constexpr Passes NovicesPasses = FriarsPasses.with(Pass::HiddenStair);

    /// A door as a new game finds it.
    struct Start {
        Passes pass;
        Orientation orientation;
        Position hinge;
        int32_t turnsBackward, locked, open, kind;
    };

    /// The bits of the exits map, on two screens, that a pass decides.
    struct Passage {
        struct End {
            int32_t screen, bits;
        };

        Passes pass;
        End ends[2];
    };

    struct Picture {
        int32_t width, height, frame;
    };

    /// One row of a `Shape`, which has a row for each orientation. Shifts move the sprite; keys are added to
    /// its rotated coordinates.
    struct Pose {
        Offset hingeShift, hingeKeys;  ///< In the row of south, as the camera sees it.
        Offset leafShift;  ///< This and the next three: in the row of the leaf, as the camera sees it.
        int8_t depth;
        int8_t asDrawn;  ///< 0: mirrored.
        Offset leafKeys;
        Offset alongLeaf;  ///< From cell to cell, in the row of the leaf's own orientation.
    };
    using Shape = Table<Pose, signed char>;

    static inline Table<Start> startingDoors;
    static inline Table<Passage> passages;
    static inline Shape narrowLeaf, tallLeaf, stoneSlab;

    // By the kind of door.
    static inline Table<Picture> pictures;
    static inline JArr<int32_t> leafLengths;  ///< In cells.
    static inline JArr<int32_t> openingDistances;
    static inline JArr<Shape*> shapes;
    static inline Bytes openingClips;
    static inline Bytes closingClips;

    static inline Shape* currentShape = nullptr;
    static inline Records<Entity> doors;
    static inline JObj* game = nullptr;  ///< Reached only by its key.

    static void classInit();
    static void createDoors();
    static void setDoorSprites();
    static void resetDoors();

    static Entity& door(Door which) { return doors[numberOf(which)]; }

    static void updateDoors();
    static void placeDoorSprites();

    // These work on the door that is `Game::current`.
    static void placeDoorSprite();
    static void markDoorBlocking(int32_t value);
    static bool isNearCurrent(const Entity& entity, int32_t distance);
    /// False when someone stands in the way of the leaf.
    static bool rotateDoor(bool open);

    /// Works out the friar's and the novice's passes from what they know and carry.
    static void doorPermissions();
    static void grantDoorPermission(Passes passes);
    /// Opens and shuts the sides of the exits map for `Game::current`, who has these passes.
    static void applyDoorsToExits(Passes passes);

    /// Holds the keep's gate open.
    static void lockDoor5();
    /// Lets the keep's gate fall shut.
    static void unlockDoor5();
    /// Holds the door of the herbalist's workshop open.
    static void lockDoor7();
    /// Shuts it again.
    static void unlockDoor7();

    static void saveDoors(JDataOutputStream& out);
    static void loadDoors(JDataInputStream& in);
};
using Doors = J_ZA;
