/*
 * Decides in each call of `chooseTarget` whom the view follows. A digit request or else a fixed
 * order of priorities yields `chosenIndex`, and `follow` makes that the followed character once
 * `Game::cameraDelay` has reached `Delay`. Walking keys bring the view back to the friar at once
 * and restart the delay.
 */
#include "game/world/camera.h"

#include "game/cast/abbot.h"
#include "game/cast/blind_monk.h"
#include "game/cast/brunolt.h"
#include "game/cast/friar.h"
#include "game/cast/girl.h"
#include "game/cast/librarian.h"
#include "game/cast/novice.h"
#include "game/cast/quillard.h"
#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/story/clock.h"
#include "game/world/fields.h"

namespace {

bool isGoing(Who who, int32_t destination) {
    return character(who).destination == destination;
}

bool quillardSneaksIntoTheKeep() {
    const Entity& quillard = character(Who::Quillard);
    return Clock::is(2, Hour::Night) && quillard.present && quillard.x < KeepEastWall &&
           quillard.destination != Quillard::Cell;
}

bool girlStealsToTheStoreroom() {
    const Entity& girl = character(Who::Girl);
    return girl.present && girl.destination == Girl::Storeroom && !girl.hasArrived();
}

bool assistantNearsTheBook() {
    constexpr int32_t InSightOfTheDesks = 79;
    const Entity& assistant = character(Who::Assistant);
    return assistant.present && assistant.destination == Destination::ToBook &&
           assistant.x <= InSightOfTheDesks;
}

bool abbotHasTheStage() {
    const Entity& abbot = character(Who::Abbot);
    const bool comingToTable = Clock::hour == Hour::Sext && abbot.reached > Script::Refectory;
    return comingToTable || abbot.state == Abbot::CallingTheCamera || abbot.state == Abbot::Expelling ||
           Abbot::cameraHold;
}

// The comparison with `<=` relies on the numeric order of the librarian's states.
bool librarianHasTheStage() {
    const Entity& librarian = character(Who::Librarian);
    const bool closing = Clock::hour == Hour::Vespers && librarian.state <= Librarian::LeavingByTheOssuary;
    return librarian.present && (closing || librarian.destination == Destination::ToAbbot);
}

// The first match wins, so the order of the lines is the order of importance. The friar is the
// answer when nothing else is going on.
Who mostWorthWatching() {
    if (Game::gameOver) return Who::Friar;
    if (Clock::is(4, Hour::Night)) {
        if (Novice::sceneControl) return Who::Novice;
        if (isGoing(Who::Brunolt, Brunolt::Postern)) return Who::Brunolt;
    }
    if (quillardSneaksIntoTheKeep()) return Who::Quillard;
    if (isGoing(Who::Brunolt, Destination::ToBottle)) return Who::Brunolt;
    if (isGoing(Who::Brunolt, Destination::ToFriar)) return Who::Brunolt;
    if (girlStealsToTheStoreroom()) return Who::Girl;
    if (assistantNearsTheBook() || isGoing(Who::Assistant, Destination::ToAbbot)) return Who::Assistant;
    if (isGoing(Who::Inquisitor, Destination::ToAbbot)) return Who::Inquisitor;
    if (abbotHasTheStage()) return Who::Abbot;
    if (librarianHasTheStage()) return Who::Librarian;
    if (isGoing(Who::Herbalist, Destination::ToFriar)) return Who::Herbalist;
    return Who::Friar;
}

// An x of 0 marks a character who has left; the request is then ignored and the automatic choice
// applies.
bool obeyDigitRequest() {
    if (Keyboard::digitRequest == Keyboard::NoDigit) return false;
    const Who wanted = Camera::digitTargets[Keyboard::digitRequest];
    const bool hasLeft = character(wanted).x == 0;
    if (hasLeft) return false;
    Camera::followedIndex = Camera::chosenIndex = wanted;
    // Skips the wait: `chooseTarget` raises 50 to 51 in the same step, passes its test and follows
    // the choice.
    Game::cameraDelay = Camera::Delay;
    return true;
}

bool finaleHasBegun() {
    return Clock::day >= 6 && character(Who::BlindMonk).state != BlindMonk::Waiting;
}

// Index and pointer name the same character and have to change together.
void follow(Who who) {
    Camera::followedIndex = who;
    Game::followed = &character(who);
}

}  // namespace

void J_a::classInit() {
    followedIndex = chosenIndex = Who::Friar;
    // Indexed by `Keyboard::digitRequest`: a request of 3 picks the assistant.
    digitTargets = {Who::Abbot,   Who::Herbalist, Who::Librarian, Who::Assistant, Who::Inquisitor,
                    Who::Brunolt, Who::Villager,  Who::Cellarer,  Who::Glazier,   Who::Novice};
}

void J_a::reset() {
    Game::viewOriginX = 0;  // No room lies that far west, so the next step rebuilds the view.
    chosenIndex = Who::Friar;
    follow(Who::Friar);
}

// `Game::followed` is left as it is. The full delay lets the next `chooseTarget` replace it at
// once.
void J_a::switchNow() {
    followedIndex = chosenIndex = Who::Friar;
    Game::cameraDelay = Delay;
}

void J_a::chooseTarget() {
    if (!obeyDigitRequest()) chosenIndex = mostWorthWatching();
    // Comes after the digit request so as to overrule it too.
    if (finaleHasBegun()) chosenIndex = Who::Friar;

    if (Friar::playerHasControl && (Keyboard::anyDirectionHeld() || Keyboard::wHeld)) {
        Game::cameraDelay = 0;
        follow(Who::Friar);
    } else if (++Game::cameraDelay >= Delay) {
        // Held at the limit, so that later choices take effect without a new wait. After the keys
        // are released, the 50th step is the first to switch.
        Game::cameraDelay = Delay;
        follow(chosenIndex);
    }
}

void J_a::saveState(JDataOutputStream& out) {
    writeSection(out, savedFields());
}

// Restores the two indexes, but neither the pointer `Game::followed` nor the delay.
void J_a::loadState(JDataInputStream& in) {
    readSection(in, savedFields());
}
