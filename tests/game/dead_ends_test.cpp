// Orders of events in which a script could leave the player with no way on.

#include "game/cast/abbot.h"
#include "game/cast/librarian.h"
#include "game/on_stage.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"

namespace {

// The tests put the cast into a state by hand, run one character's script for some steps and look
// at where it has led. An ASSERT confirms that the critical point is reached; the EXPECTs after it
// check the way out.
class DeadEnds : public OnStage {
protected:
    static Entity& librarian() { return character(Who::Librarian); }

    // Sets the scene but runs no step, so a test must still cue Brunolt before he takes notice of
    // the friar.
    static void askForTheRemedy() {
        setHour(4, Hour::None);
        Story::setEventFlag(Flag::AskedForRemedy);
        bringFriarTo(Who::Brunolt);
    }

    // Control counts as much as the flag: the errand takes it from the player, who would be stuck
    // if it did not come back.
    static void expectErrandDone() {
        EXPECT_TRUE(Story::isEventFlagSet(Flag::GotBottle));
        EXPECT_TRUE(Friar::playerHasControl);
    }
};

TEST_F(DeadEnds, ALibrarianWhoNeverGotBackToHisDeskStillClosesTheKeep) {
    setHour(5, Hour::Prime);
    cueAndArrive(Who::Librarian);
    setHour(5, Hour::Terce);
    cueAndArrive(Who::Librarian);
    ASSERT_EQ(librarian().state, Librarian::ComingFromPrime);

    // The hour jumps from terce straight to vespers with the librarian still in ComingFromPrime.
    // He must get to ShuttingTheGate from that state too.
    setHour(5, Hour::Vespers);
    cue(Who::Librarian);
    cueAndArrive(Who::Librarian);
    cue(Who::Librarian, 2);
    EXPECT_EQ(librarian().state, Librarian::ShuttingTheGate);
}

TEST_F(DeadEnds, TheNoviceIsNotLockedIntoTheKeep) {
    clearStage();
    setHour(2, Hour::Vespers);
    put(Who::Librarian, FarAway);
    librarian().state = Librarian::ShuttingTheGate;
    put(Who::Novice, {East, 72, 72, 2});
    cueAndArrive(Who::Librarian);
    // Ten more steps show that he goes on waiting while the novice is at (72, 72), not just for a
    // step or two.
    cue(Who::Librarian, 10);
    EXPECT_EQ(librarian().state, Librarian::ShuttingTheGate);

    put(Who::Novice, FarAway);
    cue(Who::Librarian);
    EXPECT_EQ(librarian().state, Librarian::LeavingByTheOssuary);
    EXPECT_EQ(MapGrid::keepGate, KeepGateState::Shut);
}

TEST_F(DeadEnds, NobodyIsArrestedBeforeTheMurder) {
    setHour(5, Hour::Terce);
    put(Who::Inquisitor, FarAway);
    cueAndArrive(Who::Inquisitor);
    bringFriarTo(Who::Inquisitor);
    cue(Who::Inquisitor, 10);
    EXPECT_EQ(shown(), Phrase::None);

    // The arrest needs the librarian and the herbalist to have acted, so both are cued before the
    // inquisitor. Without them, the ten steps above brought no phrase.
    librarian().state = Librarian::ComingFromPrime;
    cueAndArrive(Who::Librarian);
    cueAndArrive(Who::Herbalist);
    cue(Who::Librarian);
    cue(Who::Inquisitor);
    EXPECT_EQ(shown(), Phrase::TheArrest);
}

TEST_F(DeadEnds, TheRaidDoesNotBeginAgainWhileTheNightIsEnding) {
    setHour(5, Hour::Night);
    arriveAt(Who::Inquisitor, Script::Church);
    // The request to move the clock on is raised before the raid and must outlast both its
    // phrases. The five steps at the end check that it still stands and that the player has
    // control.
    Clock::advanceRequested = true;
    cue(Who::Inquisitor, 2);
    ASSERT_EQ(shown(), Phrase::ComeAndSee);
    closePhrase();
    character(Who::Inquisitor).reached = Destination::ToFriar;
    cue(Who::Inquisitor, 2);
    ASSERT_EQ(shown(), Phrase::TheRaid);
    closePhrase();

    cue(Who::Inquisitor, 5);
    EXPECT_TRUE(Clock::advanceRequested);
    EXPECT_TRUE(Friar::playerHasControl);
}

TEST_F(DeadEnds, BrunoltIsNotSentForABottleThatTheFriarHasAlreadyFilled) {
    Objects::giveObjects(Item::Water);
    askForTheRemedy();
    cue(Who::Brunolt);
    expectErrandDone();
}

TEST_F(DeadEnds, BrunoltGivesUpWhenTheFriarBeatsHimToTheBottle) {
    askForTheRemedy();
    cue(Who::Brunolt);
    closePhrase();
    cue(Who::Brunolt);
    ASSERT_EQ(character(Who::Brunolt).destination, Destination::ToBottle);
    ASSERT_FALSE(Friar::playerHasControl);

    // Brunolt is on his way and the player has no control. The friar now gets the bottle without
    // him, and Brunolt's next step has to end the errand.
    Objects::giveObjects(Item::Bottle);
    cue(Who::Brunolt);
    expectErrandDone();
}

TEST_F(DeadEnds, BrunoltDoesNotHandTheBottleOverFromTheShed) {
    Entity& brunolt = character(Who::Brunolt);
    askForTheRemedy();
    cue(Who::Brunolt);
    // This arrival belongs to the conversation before the errand. It is set before Brunolt has the
    // bottle, and in the three steps that follow it must not pass for his return.
    brunolt.reached = Destination::ToFriar;
    closePhrase();
    brunolt.carried.add(Item::Bottle);
    cue(Who::Brunolt, 3);
    EXPECT_FALSE(friar().carried.has(Item::Bottle));

    brunolt.reached = Destination::ToFriar;
    cue(Who::Brunolt);
    EXPECT_TRUE(friar().carried.has(Item::Bottle));
}

TEST_F(DeadEnds, AFriarWhomBrunoltCannotGetBackToMayGoToMeetHim) {
    Entity& brunolt = character(Who::Brunolt);
    askForTheRemedy();
    cue(Who::Brunolt);
    closePhrase();
    brunolt.carried.add(Item::Bottle);
    cue(Who::Brunolt, 2);
    ASSERT_EQ(brunolt.destination, Destination::ToFriar);
    ASSERT_FALSE(Friar::playerHasControl);

    // With a blocked count of 20, a single step gives control back, though he has not reached the
    // friar.
    brunolt.blockedCount = 20;
    cue(Who::Brunolt);
    EXPECT_TRUE(Friar::playerHasControl);
}

TEST_F(DeadEnds, AFriarWhoOutrunsTheThiefStillFindsTheBookGone) {
    constexpr Position OnTheDesk{79, 67, 20};
    setHour(3, Hour::Night);
    Objects::placeObject(Item::Book, OnTheDesk);
    // The assistant is after the book but has not reached it when the friar gets to the desk. One
    // step must still remove the book and end his errand.
    character(Who::Assistant).destination = Destination::ToBook;
    Story::setEventFlag(Flag::ReachedDeskByNight);
    cue(Who::Assistant);
    EXPECT_EQ(shown(), Phrase::BookIsGone);
    EXPECT_NE(Objects::object(Item::Book).position(), OnTheDesk);
    // As long as he is after the book, the view is on him and the player's keys do nothing.
    EXPECT_NE(character(Who::Assistant).destination, Destination::ToBook);
}

TEST_F(DeadEnds, NoOtherSceneIsTakenForTheDismissal) {
    setHour(6, Hour::Terce);
    character(Who::Abbot).state = Abbot::AtLeisure;
    arriveAt(Who::Abbot, Abbot::RelicHall);
    // Some other scene holds the control. The abbot's step must neither take this for the end of
    // the dismissal nor hand the control back.
    Friar::takeControlFromPlayer();
    cue(Who::Abbot);
    EXPECT_FALSE(Story::isEventFlagSet(Flag::Dismissed));
    EXPECT_FALSE(Friar::playerHasControl);

    Friar::giveControlToPlayer();
    bringFriarTo(Who::Abbot);
    cue(Who::Abbot);
    EXPECT_EQ(shown(), Phrase::TheDismissal);
    closePhrase();
    cue(Who::Abbot);
    EXPECT_TRUE(Story::isEventFlagSet(Flag::Dismissed));
}

TEST_F(DeadEnds, ADoorThatHasOpenedOntoTheAbbotDoesNotHoldHim) {
    clearStage();
    setHour(3, Hour::Compline);
    put(Who::Friar, {South, 168, 22, 2});
    put(Who::Abbot, {East, 156, 40, 2});
    character(Who::Abbot).state = Abbot::GoingToLockUp;
    // The game runs on here without cues, and the test fails if night has not come within the
    // limit of 200.
    EXPECT_TRUE(runUntil([] { return Clock::hour == Hour::Night; }, 200));
}

TEST_F(DeadEnds, TheElderFriarStaysUntilTheEveningOfHisFarewell) {
    // Of the three hours tried on day 5, night comes first, so he must still be present then; by
    // compline, after the farewell at terce, he must be gone.
    setHour(5, Hour::Night);
    cueAndArrive(Who::ElderFriar);
    cue(Who::ElderFriar);
    ASSERT_TRUE(character(Who::ElderFriar).present);

    setHour(5, Hour::Terce);
    cueAndArrive(Who::ElderFriar);
    bringFriarTo(Who::ElderFriar);
    cue(Who::ElderFriar);
    EXPECT_EQ(shown(), Phrase::LeavingTonight);
    closePhrase();
    cue(Who::ElderFriar);

    setHour(5, Hour::Compline);
    cueAndArrive(Who::ElderFriar);
    cue(Who::ElderFriar);
    EXPECT_FALSE(character(Who::ElderFriar).present);
}

}  // namespace
