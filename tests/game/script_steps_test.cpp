/*
 * Tests the building blocks that character scripts share: getting round a blockage, following a
 * route and holding a talk with the friar. They work on whichever character is selected, so the
 * fixture puts the glazier at place 4 and selects him. The tests then set fields such as
 * blockedCount and reached by hand instead of letting him walk, and watch how destination changes
 * from step to step.
 */
#include <vector>

#include "game/cast/script.h"
#include "game/on_stage.h"

namespace {

/// The shared steps, tried on the glazier, who has ten places.
class ScriptSteps : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        arriveAt(Who::Glazier, 4);
        // detourStep and routeStep take no character, so without this they would act on somebody
        // else.
        Game::select(self());
    }

    static Entity& self() { return character(Who::Glazier); }

    static bool tryTalk(bool onlyWhenArrived = false, int32_t day = 1) {
        return Script::tryStartTalk(Phrase::AnyoneCouldBeNext, Flag::HeardGlaziersFear, onlyWhenArrived, day);
    }
};

TEST_F(ScriptSteps, AStuckCharacterTriesRandomPlacesAndThenGoesBackToHisErrand) {
    self().blockedCount = 49;
    EXPECT_FALSE(Script::detourStep());

    self().blockedCount = 50;
    // Only the low byte counts: it is 37 here, and 37 % 10 gives place 7, whereas the whole
    // number, 4645, would give 5.
    Game::randomValue = 0x1200 + 37;
    EXPECT_TRUE(Script::detourStep());
    EXPECT_EQ(self().destination, 7);
    // The byte is taken as unsigned, so -1 counts as 255 and cannot give a negative place.
    Game::randomValue = -1;
    EXPECT_TRUE(Script::detourStep());
    EXPECT_EQ(self().destination, 255 % 10);

    // Being free again does not end the detour at once: three more steps belong to it, and the
    // fourth returns him to place 4.
    self().blockedCount = 0;
    for (int32_t step = 0; step < 3; ++step) EXPECT_TRUE(Script::detourStep());
    EXPECT_FALSE(Script::detourStep());
    EXPECT_EQ(self().destination, 4);
}

TEST_F(ScriptSteps, ARouteIsJoinedAtItsFirstPlaceAndWaitsOnlyAfterArriving) {
    const Route route{{5, 1}, {6, 2}, {7, 0}};
    for (int32_t step = 0; step < 3; ++step) Script::routeStep(route);
    EXPECT_EQ(self().destination, 5);

    std::vector<int32_t> destinations;
    // He arrives at once each time, so the list shows the waits alone: place 6 with its 2 is kept
    // for two more steps, place 7 with its 0 for none. Place 5 is left immediately on the first
    // round but kept for one more step on the second.
    for (int32_t step = 0; step < 8; ++step) {
        self().reached = self().destination;
        Script::routeStep(route);
        destinations.push_back(self().destination);
    }
    EXPECT_EQ(destinations, (std::vector{6, 6, 6, 7, 5, 5, 6, 6}));
}

TEST_F(ScriptSteps, ATalkIsHeldOnceAndCountsOnlyWhenItIsOver) {
    bringFriarTo(Who::Glazier);
    ASSERT_TRUE(tryTalk());
    EXPECT_EQ(shown(), Phrase::AnyoneCouldBeNext);
    EXPECT_EQ(self().destination, Destination::ToFriar);

    self().blockedCount = 50;
    EXPECT_FALSE(Script::detourStep()) << "he must not wander off in mid-sentence";
    EXPECT_TRUE(tryTalk());
    EXPECT_FALSE(Story::isEventFlagSet(Flag::HeardGlaziersFear));

    closePhrase();
    // The step that finds the phrase closed still returns true. It sets the flag and restores the
    // destination, and the set flag then stops the talk from starting again.
    EXPECT_TRUE(tryTalk());
    EXPECT_TRUE(Story::isEventFlagSet(Flag::HeardGlaziersFear));
    EXPECT_EQ(self().destination, 4);
    EXPECT_FALSE(tryTalk());
}

TEST_F(ScriptSteps, ATalkThatOutlastsItsHourStillEnds) {
    setHour(3, Hour::Terce);
    arriveAt(Who::Glazier, 7);
    bringFriarTo(Who::Glazier);
    ASSERT_TRUE(runUntil([] { return self().talking; }, 10));
    Clock::hourCountdown = 1;
    ASSERT_TRUE(runUntil([] { return Clock::hour == Hour::Sext; }));
    EXPECT_FALSE(self().talking);
    EXPECT_TRUE(Story::isEventFlagSet(Flag::HeardGlaziersFear));
}

TEST_F(ScriptSteps, ATalkWaitsForItsMoment) {
    EXPECT_FALSE(tryTalk()) << "the friar is far away";
    bringFriarTo(Who::Glazier);
    // Each obstacle is removed before the next is tried, so every refusal has one cause.
    EXPECT_FALSE(tryTalk(false, 2)) << "it is the wrong day";

    Dialogue::say(Phrase::Pulpit);
    EXPECT_FALSE(tryTalk()) << "someone is speaking";
    closePhrase();

    Friar::takeControlFromPlayer();
    EXPECT_FALSE(tryTalk()) << "a scene has the friar";
    Friar::giveControlToPlayer();

    self().destination = 5;
    EXPECT_FALSE(tryTalk(true)) << "he is on his way";
    // Day 0 is accepted on a day that refuses 2, so it does not tie the talk to one day.
    EXPECT_TRUE(tryTalk(false, 0));
}

TEST_F(ScriptSteps, ATalkDuringADetourEndsWithTheRealDestination) {
    self().blockedCount = 50;
    Game::randomValue = 7;
    Script::detourStep();
    bringFriarTo(Who::Glazier);
    ASSERT_TRUE(tryTalk());
    // blockedCount is still 50, so it is the talk alone that holds the detour back.
    EXPECT_FALSE(Script::detourStep());

    closePhrase();
    tryTalk();
    EXPECT_EQ(self().destination, 4);
}

TEST_F(ScriptSteps, ARemovedCharacterKeepsHisThingsAndLooksForNoWay) {
    self().carried = Item::Diamond;
    self().state = 2;
    Game::spriteOf(self()).visible = true;
    Script::removeCharacter(Who::Glazier);
    cue(Who::Glazier);

    EXPECT_FALSE(Game::planThisTick);
    EXPECT_FALSE(Game::spriteOf(self()).visible);
    EXPECT_EQ(self().state, 0);
    EXPECT_EQ(self().destination, 4);
    EXPECT_TRUE(self().carried.has(Item::Diamond));
}

}  // namespace
