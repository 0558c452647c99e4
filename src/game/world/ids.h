#pragma once

#include <cstdint>

#include "game/world/mask.h"

// The names of the people and things of the story. Saved games hold these values.

/// A character. The value is also his entity id and the index of his sprite.
enum class Who : int32_t {
    Friar = 0,
    Novice = 1,
    Librarian = 2,
    Abbot = 3,
    Assistant = 4,
    Herbalist = 5,
    BlindMonk = 6,
    Inquisitor = 7,
    Cellarer = 8,
    Quillard = 9,
    Brunolt = 10,
    Villager = 11,
    Girl = 12,
    ElderFriar = 13,
    Glazier = 14,
    Soldier = 15,
    Hen = 16,
};
using Company = Mask<Who>;

/// An object that can be carried. Its entity id is `FirstObjectId` more.
enum class Item : int32_t {
    Book = 0,
    Gloves = 1,
    Lenses = 2,
    Manuscript = 3,
    AbbotsKey = 4,
    WorkshopKey = 5,
    LibraryKey = 6,
    Lamp = 7,
    CellarersKey = 8,
    BrunoltsKey = 9,
    MagneticStone = 10,
    Compass = 11,
    BrokenFrame = 12,
    Bottle = 13,
    Water = 14,
    Diamond = 15,
    MapMaterials = 16,
    Cloth = 17,
};
using Items = Mask<Item>;

/// A door. Its entity id is `FirstDoorId` more.
enum class Door : int32_t {
    AbbotsCell = 0,
    DormitoryWest = 1,
    CellarersQuarters = 2,
    CellPassage = 3,
    Altar = 4,
    KeepGate = 5,
    Shed = 6,
    Workshop = 7,
    Baths = 8,
    FriarsCell = 9,
    ChurchWest = 10,
    ChurchEast = 11,
    DormitoryEast = 12,
    LibraryStair = 13,
    Library = 14,
    Antechamber = 15,
    Storeroom = 16,
};

/// The right to go through a door, or up the hidden stair.
enum class Pass : int32_t {
    AbbotsCell = 0,
    DormitoryWest = 1,
    CellarersQuarters = 2,
    CellPassage = 3,
    Altar = 4,
    KeepGate = 5,
    Shed = 6,
    Workshop = 7,
    Spare = 8,  ///< Opens nothing.
    Baths = 9,
    FriarsCell = 10,
    ChurchWest = 11,
    ChurchEast = 12,
    DormitoryEast = 13,
    LibraryStair = 14,
    Library = 15,
    HiddenStair = 16,
    Antechamber = 17,
    Storeroom = 18,
};
using Passes = Mask<Pass>;

constexpr int32_t CharacterCount = 17;
constexpr int32_t DoorCount = 17;
constexpr int32_t ObjectCount = 18;
constexpr int32_t FirstDoorId = CharacterCount;
constexpr int32_t FirstObjectId = FirstDoorId + DoorCount;

/// The number behind a name.
template <typename Name>
constexpr int32_t numberOf(Name name) {
    return static_cast<int32_t>(name);
}

/// Where a character is going: the number of one of his own places, or one of these.
namespace Destination {

constexpr int32_t Nowhere = -1;
constexpr int32_t FirstCharacter = 1000;

constexpr int32_t to(Who who) {
    return FirstCharacter + numberOf(who);
}

constexpr int32_t ToFriar = to(Who::Friar);
constexpr int32_t ToAbbot = to(Who::Abbot);
constexpr int32_t ToBook = 1100;
constexpr int32_t ToManuscript = 1101;
constexpr int32_t ToBottle = 1102;

}  // namespace Destination
