/*
 * Checks who may pick up an object, from where and how often, and what carrying one does. Objects
 * are laid before the friar, then Objects::updateObjectPickup or tickObjectTimer is called by
 * hand, one call standing for one step; the scoreboard test runs whole steps instead. What the
 * friar carries and his pickupCountdown last from one call to the next, so friarTakes clears both
 * first.
 */
#include <gtest/gtest.h>

#include "game/on_empty_stage.h"
#include "game/world/objects.h"

namespace {

constexpr Place Taker{North, 136, 150, 2};
// North is towards smaller y, so this is two cells in front of the Taker, at his own height.
constexpr Position BeforeHim{136, 148, 2};

class Things : public OnEmptyStage {
protected:
    static bool friarTakes(Item item, const Position& position) {
        friar().carried = {};
        friar().pickupCountdown = 0;
        Objects::placeObject(item, position);
        Objects::updateObjectPickup();
        return friar().carried.has(item);
    }

    static bool cellIsBlack(int32_t cell) {
        for (int32_t i = 0; i < 16 * 16; ++i) {
            // Cells are 20 pixels apart: cell 8 covers x 231 to 246 and y 188 to 203.
            if (pixelAt(71 + 20 * cell + i % 16, 188 + i / 16) != 0) return false;
        }
        return true;
    }
};

TEST_F(Things, AWantedObjectIsTakenFromTwoCellsAwayAndUpToSixAbove) {
    visit(Taker);
    EXPECT_TRUE(friarTakes(Item::Gloves, BeforeHim));
    EXPECT_TRUE(friarTakes(Item::Gloves, {136, 148, 8}));
    // In turn: seven above him, one below, one cell away instead of two, a cell to the side, and
    // behind him.
    for (const Position& beyond : {Position{136, 148, 9}, Position{136, 148, 1}, Position{136, 149, 2},
                                   Position{137, 148, 2}, Position{136, 152, 2}}) {
        EXPECT_FALSE(friarTakes(Item::Gloves, beyond));
    }
    EXPECT_FALSE(friarTakes(Item::Lamp, BeforeHim));
}

TEST_F(Things, ATakenObjectMovesFromTheViewToTheScoreboard) {
    visit(Taker);
    Objects::placeObject(Item::CellarersKey, BeforeHim);
    const Sprite& sprite = Game::spriteOf(Objects::object(Item::CellarersKey));
    EXPECT_TRUE(sprite.visible && cellIsBlack(8));
    steps();
    Game::placeObjectSprites();
    EXPECT_FALSE(sprite.visible || cellIsBlack(8));
    EXPECT_EQ(phraseOnShow(), Phrase::CellarersKey);

    Objects::takeObjects(Who::Friar, Item::CellarersKey);
    steps();
    EXPECT_TRUE(cellIsBlack(8));
}

TEST_F(Things, ATakenObjectIsProjectedAgainWhereItLay) {
    visit(Taker);
    Objects::placeObject(Item::Diamond, BeforeHim);
    Sprite& sprite = Game::spriteOf(Objects::object(Item::Diamond));
    ASSERT_TRUE(sprite.visible);
    const std::pair placed(sprite.rotatedU, sprite.rotatedV);
    // Wiped so that the old values can come back only from the pickup itself.
    sprite.rotatedU = sprite.rotatedV = 0;
    friar().carried = {};
    friar().pickupCountdown = 0;
    Objects::updateObjectPickup();
    ASSERT_TRUE(friar().carried.has(Item::Diamond));
    EXPECT_EQ(std::pair(sprite.rotatedU, sprite.rotatedV), placed);
}

TEST_F(Things, OneObjectEveryThirtyThreeSteps) {
    visit(Taker);
    Objects::placeObject(Item::Diamond, BeforeHim);
    ASSERT_TRUE(friarTakes(Item::Gloves, BeforeHim));
    repeat(32, Objects::updateObjectPickup);
    EXPECT_EQ(friar().carried, Item::Gloves);
    Objects::updateObjectPickup();
    EXPECT_TRUE(friar().carried.has(Item::Diamond));
}

TEST_F(Things, AThiefTakesFromItsHolderButNotInTheSameStep) {
    visit(Taker);
    Entity& thief = character(Who::Assistant);
    // Facing south from y 148 he has the friar, at y 150, two cells ahead.
    put(Who::Assistant, {South, 136, 148, 2});
    thief.wanted = Item::Gloves;
    thief.mayTakeHeld = true;
    EXPECT_TRUE(friarTakes(Item::Gloves, BeforeHim));

    thief.mayTakeHeld = false;
    Objects::updateObjectPickup();
    EXPECT_EQ(thief.carried, Items());
    thief.mayTakeHeld = true;
    Objects::updateObjectPickup();
    EXPECT_EQ(std::pair(friar().carried, thief.carried), std::pair(Items(), Items(Item::Gloves)));
}

TEST_F(Things, TheBookKillsAfter256StepsInBareHands) {
    friar().carried = Item::Book;
    repeat(255, Objects::tickObjectTimer);
    friar().carried.add(Item::Gloves);
    // Gloves stop the count at 255 without setting it back, so one more bare-handed step below
    // makes 256.
    repeat(300, Objects::tickObjectTimer);
    EXPECT_FALSE(Game::gameOver);

    friar().carried.remove(Item::Gloves);
    Objects::tickObjectTimer();
    EXPECT_EQ(phraseOnShow(), Phrase::Poisoned);
    EXPECT_TRUE(runUntil([] { return Game::endScreenShown; }));
}

}  // namespace
