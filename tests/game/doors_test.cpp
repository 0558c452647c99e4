/*
 * Checks when doors open and shut, how their leaves turn into walls among the height cells, and
 * which passes the friar and the novice hold. Passes follow from what the two carry and from the
 * story, and the hour can withhold them. A door then swings if someone with a pass is near and
 * nothing stands where the leaf would go. The cells belong to the area loaded last, so a test has
 * to load it around the right character before it looks for walls.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/frame/keyboard.h"
#include "game/on_empty_stage.h"
#include "game/world/doors.h"
#include "game/world/objects.h"

namespace {

/// The cellarer's door hangs at (94, 136). Shut, its leaf points north; open, west.
constexpr Place BeforeCellarersDoor{West, 96, 135, 2};

class Doorways : public OnEmptyStage {
protected:
    // The order matters: the passes must be current before a door is judged, and the heights
    // around the friar must be loaded before a leaf is written into them.
    static void update() {
        Doors::doorPermissions();
        Game::select(friar());
        Game::loadScreenHeights();
        Doors::updateDoors();
    }
    // Takes map coordinates and turns them into cells of the loaded area, so it holds for places
    // inside that area.
    static bool isWall(int32_t x, int32_t y) {
        return Game::cellAt(x - Game::areaOriginX, y - Game::areaOriginY) == Game::WallHeight;
    }
    static Entity& cellarersDoor() { return Doors::door(Door::CellarersQuarters); }
};

TEST_F(Doorways, ADoorOpensForItsKeyAndShutsBehindIt) {
    visit(BeforeCellarersDoor);
    update();
    // From the hinge at (94, 136), the shut leaf reaches north over (94, 134) and the open one
    // west over (92, 136).
    EXPECT_TRUE(isWall(94, 134) && !isWall(92, 136));

    friar().carried = Item::CellarersKey;
    update();
    EXPECT_TRUE(!isWall(94, 134) && isWall(92, 136));

    visit({East, 97, 135, 2});
    update();
    EXPECT_FALSE(cellarersDoor().open);
    EXPECT_EQ(cellarersDoor().orientation, North);
}

TEST_F(Doorways, ADoorThatCannotShutOnTheFriarStopsHimInstead) {
    visit({East, 99, 135, 2});
    // The cellarer stands on (94, 134), where the leaf has to go to shut. The door stays open, and
    // the friar is held back by the release of his key.
    put(Who::Cellarer, {East, 94, 134, 2});
    cellarersDoor().open = true;
    cellarersDoor().orientation = West;
    const auto approach = [] {
        visit(BeforeCellarersDoor);
        Keyboard::upHeld = true;
        Doors::updateDoors();
    };
    approach();
    EXPECT_TRUE(cellarersDoor().open && isWall(92, 136));
    EXPECT_FALSE(Keyboard::upHeld);

    // Two columns further west he is clear of the leaf, and the door shuts.
    put(Who::Cellarer, {East, 92, 134, 2});
    approach();
    EXPECT_FALSE(cellarersDoor().open) << "though the cellarer, who may pass, is near";
}

TEST_F(Doorways, EveryStepTestsTheSwingOnTheGroundAroundTheFriar) {
    // The abbot's door, the first to be updated, hangs at (97, 55): open, its leaf points east. The friar has
    // no key to it, so it shuts before him, unless someone stands where the leaf would go.
    Entity& abbotsDoor = Doors::door(Door::AbbotsCell);
    abbotsDoor.open = true;
    abbotsDoor.orientation = East;
    // The novice is that someone, and the door must stay open through four steps in a row.
    put(Who::Novice, {East, 98, 54, 2});
    visit({West, 99, 57, 2});
    for (int32_t step = 0; step < 4; ++step) {
        steps();
        ASSERT_TRUE(abbotsDoor.open) << step;
    }
}

TEST_F(Doorways, AnOpenLeafIsAWallBesideWhomeverItSwungOnto) {
    // The friar's cell door hangs at (170, 30); open to the north, its leaf runs up from there. Standing on
    // the hinge, she covers (170, 29) too.
    Entity& door = Doors::door(Door::FriarsCell);
    door.open = true;
    door.orientation = North;
    visit({West, 164, 22, 2});
    put(Who::Girl, {East, 170, 30, 2});
    const auto markingForHer = [](void (*mark)()) {
        Game::select(character(Who::Girl));
        mark();
        // The leaf covers both cells, but she stands on (170, 29) herself, so for her only (170,
        // 28) may count as a wall.
        return std::pair(isWall(170, 28), isWall(170, 29));
    };
    const auto ownScreen = [] {
        Game::loadScreenHeights();
        Game::markObstacles();
    };
    // Both ways of marking obstacles must agree. The plus turns the lambda into a function
    // pointer, since the list needs a single type.
    for (void (*mark)() : {&Game::loadCharacterArea, +ownScreen}) {
        EXPECT_EQ(markingForHer(mark), std::pair(true, false));
    }
}

TEST_F(Doorways, TheHourCanDenyAPassButNotTheAltarsSecret) {
    visit({North, 103, 66, 2});
    update();
    EXPECT_TRUE(Doors::door(Door::Antechamber).open);
    Game::doorAccess = Doors::AccessByNight;
    update();
    EXPECT_FALSE(Doors::door(Door::Antechamber).open);

    // Access by day is not enough for the altar, which waits for the story flag.
    Game::doorAccess = Doors::AccessByDay;
    visit({West, 132, 40, 4});
    update();
    EXPECT_FALSE(Doors::door(Door::Altar).open);
    Story::setEventFlag(Flag::KnowsOssuaryWay);
    update();
    EXPECT_TRUE(Doors::door(Door::Altar).open);
}

TEST_F(Doorways, PassesFollowWhatIsCarriedAndKnown) {
    const auto masks = [] {
        // The comma makes the passes be worked out before the masks are read.
        return Doors::doorPermissions(), std::pair(friar().doorMask.bits, novice().doorMask.bits);
    };
    novice().carried = Item::LibraryKey;
    friar().carried = {Item::AbbotsKey, Item::WorkshopKey};
    EXPECT_EQ(masks(), std::pair(0x2dca9, 0x3dca9));
    std::swap(novice().carried, friar().carried);
    // The keys count for both, whoever carries them: the two masks differ by 0x10000 before and
    // after the swap. Locking door 7 then adds 0x80, bit 7, to the novice's mask alone.
    EXPECT_EQ(masks(), std::pair(0x21c28, 0x31c28));

    Doors::lockDoor7();
    update();
    EXPECT_EQ(masks(), std::pair(0x21c28, 0x31ca8));
    EXPECT_TRUE(Doors::door(Door::Workshop).open) << "though nobody is near";
}

TEST_F(Doorways, PassesOpenSidesAndRevealTheHiddenStairInTheExitsMap) {
    Bytes& exits = *Game::exitsMap;
    const auto bits = [&] {
        return std::array{exits[27] & 8,  exits[43] & 2,   exits[253] & 1, exits[254] & 4,
                          exits[38] & 16, exits[246] & 32, exits[39] & 1};
    };
    Game::current = &friar();
    Doors::applyDoorsToExits({});
    // Without passes the first four bits are set and the next two clear; with every pass it is the
    // other way round. The last bit depends on who is current.
    EXPECT_EQ(bits(), (std::array{8, 2, 1, 4, 0, 0, 1}));
    Doors::applyDoorsToExits(Passes::everything());
    EXPECT_EQ(bits(), (std::array{0, 0, 0, 0, 16, 32, 1}));
    Game::current = &novice();
    Doors::applyDoorsToExits(Passes::everything());
    EXPECT_EQ(exits[39] & 1, 0) << "the novice finds the way through the altar at any hour";
}

TEST_F(Doorways, PlacingADoorOrAnObjectCancelsAPendingHide) {
    visit(BeforeCellarersDoor);
    Sprite& door = Game::spriteOf(cellarersDoor());
    Sprite& key = Game::spriteOf(Objects::object(Item::WorkshopKey));
    // Both sprites are due to be hidden. Placing the key and the step that places the door must
    // each withdraw the request.
    door.hideRequested = key.hideRequested = true;
    Objects::placeObject(Item::WorkshopKey, {100, 138, 2});
    steps();
    EXPECT_TRUE(door.visible);
    EXPECT_TRUE(key.visible);
}

}  // namespace
