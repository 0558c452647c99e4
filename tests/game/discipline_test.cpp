/*
 * Checks what disobedience costs: a fine of three points with a rebuke, or expulsion. The tests
 * place the cast and run one character's script for an exact number of steps, so that the last
 * step of his patience changes nothing and the next brings the penalty. Steps cued while setting a
 * scene up can count towards that patience, so adding one may shift a limit. Expulsion is first a
 * state of the abbot; the game ends when he finds the friar or, if he cannot get to him, after a
 * long wait.
 */
#include "game/cast/abbot.h"
#include "game/cast/librarian.h"
#include "game/frame/new_game.h"
#include "game/on_stage.h"
#include "game/world/save_slots.h"

namespace {

constexpr Place InHisStall{East, 131, 71, 2};
constexpr Place BesideHisStall{East, 133, 71, 2};
constexpr Place InTheKitchen{East, 72, 72, 2};
constexpr Place InTheScriptorium{East, 72, 56, 15};
constexpr Place AboveTheScriptorium{East, 72, 56, 24};

class Discipline : public OnStage {
protected:
    static Entity& abbot() { return character(Who::Abbot); }
    static int32_t pointsLost() { return Game::FullObedience - Game::obedience; }

    /// Everyone who is due at the last vespers but the friar.
    static void gatherForVespers() {
        setHour(6, Hour::Vespers);
        for (const Who who : {Who::Abbot, Who::Novice, Who::Glazier}) arriveAt(who, Script::Church);
    }

    /// He puts up with it for `patience` steps; the next one costs three points.
    static void expectFine(Who who, int32_t patience, Phrase rebuke) {
        // The loss is measured from here and not from full obedience, so a test can expect several
        // fines in a row.
        const int32_t before = pointsLost();
        cue(who, patience);
        EXPECT_EQ(pointsLost(), before);
        cue(who);
        EXPECT_EQ(pointsLost(), before + 3);
        EXPECT_EQ(shown(), rebuke);
    }

    // Pins the limit from both sides: still no expulsion after `patience` steps, and expulsion on
    // the very next one.
    static void expectExpulsionAfter(int32_t patience) {
        cue(Who::Abbot, patience);
        EXPECT_FALSE(Abbot::isInExpulsionState());
        cue(Who::Abbot);
        EXPECT_TRUE(Abbot::isInExpulsionState());
    }

    /// The one who leads stands, calls, and calls again as soon as he has finished.
    static void expectSummons(Who who, int32_t patience, Phrase call) {
        const int32_t state = character(who).state;
        expectFine(who, patience, call);
        EXPECT_FALSE(Game::planThisTick);
        // While the call is still showing, a hundred steps cost nothing more. The total of 3 also
        // means that this must be the first fine of the test.
        cue(who, 100);
        EXPECT_EQ(pointsLost(), 3);
        closePhrase();
        // With a patience of 0 the first step after the phrase closes must already bring the next
        // fine.
        expectFine(who, 0, call);

        closePhrase();
        // Coming back restores the state he was in before the call and renews his patience, so the
        // friar's next absence is again free for the full count.
        bringFriarTo(who);
        cue(who);
        EXPECT_EQ(character(who).state, state);
        put(Who::Friar, FarAway);
        expectFine(who, patience, call);
    }
};

TEST_F(Discipline, APunctualFriarPaysNothingHoweverLongTheOthersTake) {
    gatherForVespers();
    // Overrides the arrival set by gatherForVespers: the glazier is now the one who is missing,
    // and the abbot must wait for him without blaming the friar.
    character(Who::Glazier).reached = Script::Refectory;
    put(Who::Friar, InHisStall);
    cue(Who::Abbot, 500);
    EXPECT_EQ(shown(), Phrase::None);

    arriveAt(Who::Glazier, Script::Church);
    cue(Who::Abbot);
    EXPECT_EQ(shown(), Phrase::LetUsPray);
    EXPECT_TRUE(Clock::advanceRequested);
    EXPECT_EQ(pointsLost(), 0);
}

TEST_F(Discipline, ComingLateIsFinedOnceAndThenTheServiceBegins) {
    gatherForVespers();
    cue(Who::Abbot, 100);
    // The friar takes his stall after the abbot has waited 100 steps. The first step with him
    // there brings the fine, the next one the prayer.
    put(Who::Friar, InHisStall);
    expectFine(Who::Abbot, 0, Phrase::YouAreLate);
    closePhrase();
    cue(Who::Abbot);
    EXPECT_EQ(shown(), Phrase::LetUsPray);
    EXPECT_EQ(pointsLost(), 3);
}

TEST_F(Discipline, StandingBesideTheStallOrFacingAwayIsFined) {
    gatherForVespers();
    // The second place is the stall itself with the friar facing north, so the right spot is not
    // enough. In both cases the 60th step costs points, which shows that the count starts afresh
    // after a rebuke.
    for (const Place& place : {BesideHisStall, Place{North, InHisStall.x, InHisStall.y, InHisStall.height}}) {
        put(Who::Friar, place);
        expectFine(Who::Abbot, 59, Phrase::TakeYourPlace);
        closePhrase();
    }
}

TEST_F(Discipline, LeavingTheStallDuringThePrayerIsFinedAndTheHourGoesOn) {
    gatherForVespers();
    put(Who::Friar, InHisStall);
    cue(Who::Abbot);
    put(Who::Friar, BesideHisStall);
    // Once the prayer has begun there is no patience left: one step out of the stall is fined at
    // once.
    expectFine(Who::Abbot, 0, Phrase::TakeYourPlace);
    EXPECT_FALSE(Clock::advanceRequested);
}

TEST_F(Discipline, LingeringOutsideTheCellIsFinedAgainAndAgain) {
    setHour(1, Hour::Compline);
    arriveAt(Who::Abbot, Abbot::FriarsDoor);
    abbot().state = Abbot::WaitingAtTheDoor;
    bringFriarTo(Who::Abbot);
    cue(Who::Abbot);
    EXPECT_EQ(shown(), Phrase::EnterYourCell) << "the first warning is free";
    for (int32_t round = 0; round < 2; ++round) {
        closePhrase();
        // After the free warning, 99 steps pass without cost and the 100th is fined, in the second
        // round as in the first.
        expectFine(Who::Abbot, 99, Phrase::EnterYourCell);
    }
}

TEST_F(Discipline, TheAbbotSummonsAFriarWhoFallsBehind) {
    setHour(6, Hour::Terce);
    abbot().state = Abbot::AtLeisure;
    expectSummons(Who::Abbot, 40, Phrase::ComeHere);
}

TEST_F(Discipline, TheCellarerSummonsAFriarWhoFallsBehind) {
    // The friar has to meet the cellarer and hear him out first; the summons is for one who then
    // falls behind.
    bringFriarTo(Who::Cellarer);
    cue(Who::Cellarer);
    closePhrase();
    put(Who::Friar, FarAway);
    expectSummons(Who::Cellarer, 40, Phrase::AbbotIsWaiting);
}

TEST_F(Discipline, TheInquisitorSummonsAFriarWhoFallsBehind) {
    setHour(5, Hour::None);
    arriveAt(Who::Inquisitor, Script::Refectory);
    bringFriarTo(Who::Inquisitor);
    cue(Who::Inquisitor);
    closePhrase();
    cue(Who::Inquisitor);
    put(Who::Friar, FarAway);
    expectSummons(Who::Inquisitor, 20, Phrase::ItIsTheAbbotsWish);
}

TEST_F(Discipline, TheLastFineEndsTheGameOnceTheAbbotHasFoundTheFriar) {
    setHour(6, Hour::Terce);
    abbot().state = Abbot::AtLeisure;
    Game::obedience = 1;
    // Forty steps of patience and the one that fines. The fine of three exceeds the single point
    // left, so the abbot is set on expulsion, but the game goes on until he meets the friar.
    cue(Who::Abbot, 41);
    closePhrase();
    cue(Who::Abbot, 10);
    EXPECT_TRUE(Abbot::isInExpulsionState());
    EXPECT_FALSE(Game::gameOver);

    bringFriarTo(Who::Abbot);
    cue(Who::Abbot);
    EXPECT_EQ(shown(), Phrase::Expelled);
    EXPECT_TRUE(Game::gameOver);
}

TEST_F(Discipline, StayingAwayFromAServiceMeansExpulsion) {
    gatherForVespers();
    expectExpulsionAfter(399);
    EXPECT_TRUE(Clock::advanceRequested);
}

TEST_F(Discipline, SomePlacesAreForbiddenAtSomeHours) {
    constexpr Place OnThePorch{East, 56, 104, 2};
    constexpr Place OnTheHiddenStair{East, 97, 42, 24};
    const struct {
        Place place;
        Hour hour;
        bool expelled;
    } cases[] = {
        {InTheKitchen, Hour::Prime, true},         {InTheKitchen, Hour::None, false},
        {OnThePorch, Hour::Prime, false},          {AboveTheScriptorium, Hour::Compline, true},
        {AboveTheScriptorium, Hour::Night, false}, {InTheScriptorium, Hour::None, false},
        {OnTheHiddenStair, Hour::None, false},
    };
    for (const auto& [place, hour, expelled] : cases) {
        // Puts the abbot back to leisure so that an expulsion in one case does not carry over into
        // the next.
        abbot().state = Abbot::AtLeisure;
        setHour(3, hour);
        put(Who::Friar, place);
        cue(Who::Abbot);
        EXPECT_EQ(Abbot::isInExpulsionState(), expelled)
            << "x " << place.x << ", height " << place.height << ", hour " << numberOf(hour);
    }
}

TEST_F(Discipline, TheAbbotComesHomeToAnIntruder) {
    Game::currentScreen = Screen::AbbotsCell;
    Camera::chosenIndex = Who::Friar;
    put(Who::Friar, {East, 88, 60, 2});
    cueAndArrive(Who::Abbot);
    expectExpulsionAfter(0);
    EXPECT_EQ(shown(), Phrase::YouWereInMyCell);
}

TEST_F(Discipline, TheNightSearchCatchesOnlyAFriarWhoIsStillAbroad) {
    setHour(3, Hour::Night);
    abbot().state = Abbot::LockingUp;
    arriveAt(Who::Abbot, Abbot::OwnCell);
    // He sleeps through these 500 steps and is after the friar two steps later, so he rises on
    // step 501 or 502.
    cue(Who::Abbot, 1 + 499);
    EXPECT_EQ(abbot().state, Abbot::Asleep);
    cue(Who::Abbot, 2);
    EXPECT_EQ(abbot().destination, Destination::ToFriar);

    // Found here, the friar is left alone and the abbot is asleep again after one step.
    put(Who::Friar, {East, 164, 27, 2});
    cue(Who::Abbot);
    EXPECT_EQ(abbot().state, Abbot::Asleep);

    put(Who::Friar, FarAway);
    put(Who::Abbot, FarAway);
    expectExpulsionAfter(400);
}

TEST_F(Discipline, TheLibrarianReportsAFriarWhoStaysUpstairs) {
    setHour(1, Hour::Vespers);
    cueAndArrive(Who::Librarian);
    bringFriarTo(Who::Librarian);
    cue(Who::Librarian, 2);
    EXPECT_EQ(shown(), Phrase::LeaveTheKeep);
    // The warning stays up for 799 more steps, and the 800th brings the threat.
    cue(Who::Librarian, 799);
    EXPECT_EQ(shown(), Phrase::LeaveTheKeep);
    cue(Who::Librarian);
    EXPECT_EQ(shown(), Phrase::IWillTellTheAbbot);

    cue(Who::Librarian);
    EXPECT_FALSE(Abbot::isInExpulsionState());
    // The threat alone expels nobody: the librarian must first reach the abbot, which is set by
    // hand here.
    character(Who::Librarian).reached = Destination::ToAbbot;
    cue(Who::Librarian);
    EXPECT_TRUE(Abbot::isInExpulsionState());
}

TEST_F(Discipline, TheLibrarianReportsAFriarWhoIsLockedInEvenAsHeReachesTheScullery) {
    setHour(1, Hour::Vespers);
    character(Who::Librarian).state = Librarian::LeavingByTheOssuary;
    cueAndArrive(Who::Librarian);
    // The friar is moved only after the librarian has come to the end of his way. Being in the
    // kitchen by then no longer spares him the report.
    put(Who::Friar, InTheKitchen);
    cue(Who::Librarian, 2);
    EXPECT_EQ(character(Who::Librarian).destination, Destination::ToAbbot);
}

TEST_F(Discipline, AnAbbotWhoCannotGetAtTheFriarExpelsHimFromAfarEvenAcrossASave) {
    setHour(3, Hour::None);
    put(Who::Friar, AboveTheScriptorium);
    cue(Who::Abbot);
    // Marks the abbot as blocked, so that his wait can run out without a meeting. It lasts 2000
    // steps: 1500 before the save and 500 after it.
    abbot().blockedCount = 50;
    cue(Who::Abbot, 1500);
    ASSERT_TRUE(SaveSlots::saveGame());

    cue(Who::Abbot, 499);
    EXPECT_FALSE(Game::gameOver);
    cue(Who::Abbot);
    EXPECT_TRUE(Game::gameOver);
    EXPECT_EQ(shown(), Phrase::Expelled);

    // Loading goes back to step 1500, so the same 500 steps must end the game again. A count that
    // was not saved would make the wait longer.
    Game::newGameRequested = Game::loadRequested = true;
    startRequestedGame();
    cue(Who::Abbot, 499);
    EXPECT_FALSE(Game::gameOver);
    cue(Who::Abbot);
    EXPECT_TRUE(Game::gameOver);
}

}  // namespace
