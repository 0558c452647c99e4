/*
 * Checks whom the camera follows when keys, scenes and several characters compete for it. Each
 * test arranges characters on an empty stage, and `followedAfter` then runs the camera's choice a
 * number of times and tells who is followed. The camera keeps its waiting time between calls, so
 * the step counts within a test add up.
 */
#include <gtest/gtest.h>

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/cast/novice.h"
#include "game/frame/keyboard.h"
#include "game/on_empty_stage.h"
#include "game/world/camera.h"

namespace {

class Watching : public OnEmptyStage {
protected:
    static Who followedAfter(int32_t count) {
        repeat(count, Camera::chooseTarget);
        return Game::followed->who();
    }
    static void send(Who who, int32_t destination) { character(who).destination = destination; }
};

TEST_F(Watching, AKeyHoldsTheViewOnTheFriarForFiftyStepsUnlessASceneHasHim) {
    send(Who::Herbalist, Destination::ToFriar);
    Keyboard::upHeld = true;
    EXPECT_EQ(followedAfter(100), Who::Friar);
    Keyboard::upHeld = false;
    // The 49 steps and the one after them make the fifty: the friar is still followed on the 49th
    // step after the key is released, and the herbalist on the 50th.
    EXPECT_EQ(followedAfter(49), Who::Friar);
    EXPECT_EQ(followedAfter(1), Who::Herbalist);

    Friar::takeControlFromPlayer();
    Keyboard::upHeld = true;
    EXPECT_EQ(followedAfter(1), Who::Herbalist);
    send(Who::Herbalist, 0);
    EXPECT_EQ(followedAfter(1), Who::Friar);
}

TEST_F(Watching, EachRuleOutranksThoseBeforeIt) {
    // The list runs from the weakest rule to the strongest. No entry takes back a destination,
    // place or state set by an earlier one, so each newcomer has to win against rivals that are
    // still arranged; a new rule belongs at its rank.
    const std::pair<Who, void (*)()> rules[] = {
        {Who::Herbalist, [] { send(Who::Herbalist, Destination::ToFriar); }},
        {Who::Librarian,
         [] {
             send(Who::Librarian, Destination::ToAbbot), put(Who::Librarian, {East, 88, 42, 0});
         }},
        {Who::Abbot, [] { character(Who::Abbot).state = Abbot::Expelling; }},
        {Who::Inquisitor, [] { send(Who::Inquisitor, Destination::ToAbbot); }},
        {Who::Assistant,
         [] {
             send(Who::Assistant, Destination::ToBook), put(Who::Assistant, {East, 79, 47, 15});
         }},
        {Who::Girl,
         [] {
             put(Who::Girl, {West, 191, 165, 0});
         }},
        {Who::Brunolt, [] { send(Who::Brunolt, Destination::ToBottle); }},
        {Who::Quillard,
         [] {
             setHour(2, Hour::Night), put(Who::Quillard, {East, 95, 42, 17});
         }},
        {Who::Novice, [] { setHour(4, Hour::Night), Novice::sceneControl = true; }},
        {Who::Friar, [] { Game::gameOver = true; }},
    };
    for (const auto& [who, arrange] : rules) {
        arrange();
        EXPECT_EQ(followedAfter(Camera::Delay), who);
    }
}

TEST_F(Watching, ADigitShowsWhoeverIsStillThereUntilTheFinale) {
    // Each switch below is given a single step, so no waiting time may be left over.
    Game::cameraDelay = 0;
    Keyboard::digitRequest = 8;
    EXPECT_EQ(followedAfter(1), Who::Friar);
    put(Who::Glazier, {East, 200, 135, 0});
    EXPECT_EQ(followedAfter(1), Who::Glazier);

    // The digit request is still 8 here, so the friar's return shows that the finale overrides it.
    setHour(7, Hour::Night);
    character(Who::BlindMonk).state = 1;
    EXPECT_EQ(followedAfter(1), Who::Friar);
}

}  // namespace
