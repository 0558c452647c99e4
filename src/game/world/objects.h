#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "game/world/sprite.h"
#include "rt/streams.h"

/// The eighteen things that lie about or are carried.
struct J_x : JObj {
    /// Where an object waits while it is not in the story. No screen shows it.
    static constexpr Position OutOfPlay{0, 0, 0};
    /// Where the cellarer leaves the lamp.
    static constexpr Position LampInKitchen{90, 42, 4};
    /// The poison of the book kills whenever `frameCounter` comes to a multiple of this.
    static constexpr int32_t PoisonTime = 256;

    struct Start {
        Item item;
        Orientation orientation;
        Position position;
        Who holder;
    };

    static inline Table<Start> initialPlacement;
    // By object.
    static inline Bytes spriteFrames;
    static inline JArr<int32_t> iconCells;  ///< Its place on the scoreboard.

    static inline Records<Entity> objects;
    /// Steps for which the friar has held the book with bare hands.
    static inline int32_t frameCounter = 0;

    static void classInit();
    static void createObjects(int32_t firstId, Records<Sprite>& sprites);
    static void resetObjects();

    static Entity& object(Item item) { return objects[numberOf(item)]; }

    static void placeObject(Item item, const Position& position);
    /// For the object that is `Game::current`, just projected.
    static void placeObjectSprite();

    static bool holdsObjects(Who who, Items items);
    static void takeObjects(Who from, Items items);
    /// To the friar.
    static void giveObjects(Items items);
    /// The friar gives the diamond and gets his lenses.
    static void tradeForObject2();

    static void updateObjectPickup();
    static void tickObjectTimer();
    /// Shows `items` and what the novice carries on the scoreboard.
    static void drawObjectIcons(Items items);

    static void saveObjectState(JDataOutputStream& out);
    static void loadObjectState(JDataInputStream& in);
};
using Objects = J_x;
