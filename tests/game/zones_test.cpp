/*
 * Puts the friar in places on an empty stage, runs the engine's trigger check a counted number of
 * times, and then looks at the phrase on show, the request to advance the clock, the player's
 * control and what is carried. A dwell is thus measured in checks. A request to advance stays set
 * until it is cleared, so tests that go on after one clear it with std::exchange.
 */
#include <gtest/gtest.h>

#include "game/cast/friar.h"
#include "game/on_empty_stage.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/overlays/clues.h"

namespace {

constexpr Place Bed{East, 164, 27, 2};
constexpr Place Chimney{North, 43, 34, 0};
constexpr Place Mirror{West, 34, 108, 24};
constexpr Place Nowhere = Friar::AtTheGate;

class Zones : public OnEmptyStage {
protected:
    // Two stays in the same place, with no other place between them, belong to one visit, so their
    // checks add up.
    static void stay(const Place& place, int32_t count) {
        put(Who::Friar, place);
        repeat(count, Story::checkEventTriggers);
    }

    /// What is said on a fresh visit that outlasts every zone's dwell.
    static Phrase remarkAt(const Place& place) {
        // A phrase left on show would hold the zone back, and would be returned in place of the
        // zone's own.
        closePanel();
        stay(Nowhere, 1);
        stay(place, 100);
        return phraseOnShow();
    }
};

TEST_F(Zones, AZoneIsASquareAtOneHeightThatMayAskForAFacingAndATime) {
    // Both corners are 2 cells from (43, 34) in x and in y. Below, x 40 and y 37 are 3 cells off,
    // and the last two places differ only in height or facing.
    EXPECT_EQ(remarkAt({North, 41, 36, 0}), Phrase::Chimney);
    EXPECT_EQ(remarkAt({North, 45, 32, 0}), Phrase::Chimney);
    for (const Place& outside : {Place{North, 40, 34, 0}, Place{North, 43, 37, 0}, Place{North, 43, 34, 1},
                                 Place{East, 43, 34, 0}}) {
        EXPECT_EQ(remarkAt(outside), Phrase::None);
    }

    constexpr Place Desk{South, 79, 69, 15};
    constexpr Place Ossuary{East, 110, 34, 10};
    EXPECT_EQ(remarkAt(Desk), Phrase::None);
    EXPECT_EQ(remarkAt(Ossuary), Phrase::None);
    setHour(2, Hour::Night);
    EXPECT_EQ(remarkAt(Desk), Phrase::StrangeBookOnDesk);
    EXPECT_EQ(remarkAt(Ossuary), Phrase::ColdAndDamp);
    EXPECT_EQ(remarkAt(Ossuary), Phrase::None) << "that one is said only once";
}

TEST_F(Zones, FiresAfterAnUnbrokenDwellAndOnceAVisit) {
    setHour(2, Hour::Night);
    stay(Bed, 50);
    stay(Nowhere, 1);
    stay(Bed, 50);
    // The bed needs 51 checks in a row: 50 and 50 with a break between them do nothing, but one
    // more after the second 50 makes 51.
    EXPECT_FALSE(Clock::advanceRequested);
    stay(Bed, 1);
    EXPECT_TRUE(std::exchange(Clock::advanceRequested, false));

    stay(Bed, 200);
    EXPECT_FALSE(Clock::advanceRequested);
    stay(Nowhere, 1);
    stay(Bed, 51);
    EXPECT_TRUE(Clock::advanceRequested);
}

TEST_F(Zones, APhraseOnShowDelaysAZoneWithoutUsingItUp) {
    Dialogue::say(Phrase::LetUsPray);
    stay(Chimney, 100);
    // With another phrase on show, sayOnce must leave its flag unset, or the homily would count as
    // said without having been shown.
    Story::sayOnce(Flag::SawHomily, Phrase::Homily);
    EXPECT_EQ(Story::countEventFlags(), 0);
    closePanel();
    // One check is enough, since the 100 made under the other phrase still count towards the
    // dwell.
    stay(Chimney, 1);
    EXPECT_EQ(phraseOnShow(), Phrase::Chimney);
}

TEST_F(Zones, ThereIsNoSleepWhileTheNightHasBusiness) {
    setHour(7, Hour::Night);
    EXPECT_EQ(remarkAt(Bed), Phrase::NoTimeToSleep);
    setHour(3, Hour::Night);
    EXPECT_EQ(remarkAt(Bed), Phrase::AfterTheStrangeBook);
    EXPECT_FALSE(Clock::advanceRequested);
    remarkAt({East, 77, 67, 15});
    remarkAt(Bed);
    EXPECT_TRUE(std::exchange(Clock::advanceRequested, false));

    setHour(4, Hour::Night);
    remarkAt({East, 80, 64, 2});
    EXPECT_EQ(remarkAt(Bed), Phrase::AboutLove);
    // Both must be false: the hour does not end, and the player has no control, until the phrase
    // is closed and one more check is run.
    EXPECT_FALSE(Clock::advanceRequested || Friar::playerHasControl);
    closePanel();
    stay(Bed, 1);
    EXPECT_TRUE(Clock::advanceRequested && Friar::playerHasControl);
}

TEST_F(Zones, TheBottleIsFilledAtTheWellAndHeatedOnTheOven) {
    constexpr Place Well{North, 136, 171, 2};
    constexpr Place Oven{East, 58, 53, 2};
    EXPECT_EQ(remarkAt(Oven), Phrase::OvenIsHot);
    friar().carried = Item::Bottle;
    EXPECT_EQ(remarkAt(Well), Phrase::None);
    EXPECT_FALSE(Friar::playerHasControl);
    Clues::resetClueAnimation();
    stay(Well, 1);
    EXPECT_TRUE(Friar::playerHasControl);
    EXPECT_EQ(friar().carried, Item::Water);

    EXPECT_EQ(remarkAt(Oven), Phrase::HeatingTheWater);
    // After 64 updates his hands are still empty; a 65th and one more visit later he has the water
    // again.
    repeat(64, Objects::updateObjectPickup);
    EXPECT_EQ(friar().carried, Items());
    Objects::updateObjectPickup();
    EXPECT_EQ(remarkAt(Oven), Phrase::None);
    EXPECT_EQ(friar().carried, Item::Water);
}

TEST_F(Zones, TheMirrorGivesUpItsRiddleOnASecondLookOnTheLastNight) {
    setHour(6, Hour::Night);
    EXPECT_EQ(remarkAt(Mirror), Phrase::DemonInTheMirror);
    EXPECT_EQ(remarkAt(Mirror), Phrase::None);
    setHour(7, Hour::Night);
    EXPECT_EQ(remarkAt(Mirror), Phrase::RiddleOfTheMirror);
    EXPECT_TRUE(Story::isEventFlagSet(Flag::ReadMirrorCarving));
}

TEST_F(Zones, EachNewGraveGetsItsRemark) {
    constexpr Place Graves{East, 89, 89, 0};
    EXPECT_EQ(remarkAt(Graves), Phrase::None) << "nobody has told him of a death yet";
    Story::setEventFlag(Flag::Welcomed);
    for (const auto& [state, remark] :
         {std::pair(GravesState::One, Phrase::FirstGrave), std::pair(GravesState::Two, Phrase::SecondGrave),
          std::pair(GravesState::Three, Phrase::ThirdGrave)}) {
        MapGrid::graves = state;
        EXPECT_EQ(remarkAt(Graves), remark);
    }
    // Welcomed, and one flag for each of the three remarks: 1 + 3 = 4.
    EXPECT_EQ(Story::countEventFlags(), 4);
}

TEST_F(Zones, ThreeHoursEndWhenTheLastOfTheirErrandsIsDone) {
    struct Errand {
        int32_t day;
        Hour hour;
        Who who;
        Items some, all;
    };
    Story::setEventFlag(Flag::AskedForLenses);
    Story::setEventFlag(Flag::Dismissed);
    const Errand errands[] = {
        {3, Hour::None, Who::Novice, {}, Item::LibraryKey},
        {6, Hour::Terce, Who::Friar, Item::CellarersKey, {Item::CellarersKey, Item::WorkshopKey}},
        {6, Hour::None, Who::Friar, Item::Lenses, {Item::Lenses, Item::Gloves}},
    };
    for (const Errand& errand : errands) {
        setHour(errand.day, errand.hour);
        for (const Items carried : {errand.some, errand.all}) {
            character(errand.who).carried = carried;
            stay(Nowhere, 1);
            // The smaller load must not end the hour, and the full one must. Clearing the request
            // keeps it from being counted again for the next load.
            EXPECT_EQ(std::exchange(Clock::advanceRequested, false), carried == errand.all);
        }
    }
}

}  // namespace
