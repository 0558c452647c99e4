/*
 * Chooses what the herbalist does at each step from the day, the hour and the story flags, and
 * plays his scenes: a tour, two examinations, an alarm, a remedy and a piece of news. think gives
 * two mornings to scenes of their own, passes Terce and None to atTerce and atNone, and leaves the
 * other hours to keepTheRule. All scenes keep their progress in the one number self.state, so the
 * same value means different things in different scenes. The two on day 4 are chained: the alarm
 * at Prime leaves behind the state from which the examination at Terce goes on.
 */
#include "game/cast/herbalist.h"

#include "game/cast/novice.h"
#include "game/cast/stage.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

using enum Herbalist::PlaceNumber;
using enum Herbalist::State;

// These numbers overlap those of State, AutopsyState and NewsState, and only the day and the hour
// tell which is meant. Gardening and Idle are both 0, so the tour ends on the value from which the
// other morning scenes start.
enum TourState : int32_t {
    Gardening = 0,
    NoticingTheFriar = 1,
    Introducing = 2,
    WalkingToRefectory = 3,
    ShowingRefectory = 4,
    WalkingToKitchen = 5,
    ShowingKitchen = 6,
};
enum AutopsyState : int32_t { LookingForWounds = 0, GoingToShelves = 1, AtTheShelves = 2, BackAtTable = 3 };
// Numbered from 100 because atNone takes any state of 100 or more for a remedy under way. A state
// added for another scene has to stay below that.
enum RemedyState : int32_t { BrewingRemedy = 100, BringingTheCloth = 101, ExplainingTheCloth = 102 };
enum NewsState : int32_t { SeekingTheFriar = 0, TellingOfTheBook = 1, GoingBack = 2 };

/// His `reached` until he has first arrived somewhere.
constexpr int32_t NowhereYet = -6;
/// Failed attempts after which he and the friar no longer wait for each other.
constexpr int32_t Stuck = 10;
/// Steps for which he looks at a body before he speaks.
constexpr int32_t ExaminationTime = 30;

constexpr Place InTheNave{North, 136, 95, 2};
constexpr Place FriarOutsideWorkshop{East, 98, 181, 8};
constexpr Place NoviceOutsideWorkshop{East, 98, 179, 8};

/// Whichever of the two has got ahead on the way to the refectory waits for the other.
void keepPace(Entity& self) {
    // If one of them cannot get through, waiting for each other could hold both up for good. Once
    // either has failed more than 10 times, both are sent to the door on their own.
    if (self.blockedCount > Stuck || friar().blockedCount > Stuck) {
        Friar::sendFriarTo(FriarPlace::RefectoryDoor);
        self.destination = RefectoryDoor;
        return;
    }
    if (Game::showsScreen(Screen::RefectorySouth)) return;

    // Negative when the friar's distance is the smaller one: 12 for him against 15 for the
    // herbalist gives -3, and the friar waits.
    const int32_t lead =
        Script::distanceFromPoint(friar().x, friar().y) - Script::distanceFromPoint(self.x, self.y);
    const bool together = Game::playerInSight();
    // In sight of each other, both walk on a tie. Out of sight, a tie makes the friar wait, so
    // exactly one of them is held back and the gap can close.
    const bool friarWaits = together ? lead < 0 : lead <= 0;
    if (friarWaits) return Friar::takeControlFromPlayer();
    if (!together) standStill();
    Friar::sendFriarTo(FriarPlace::RefectoryDoor);
}

/// Leads the friar round the lower floor of the keep on the first morning.
void giveTour(Entity& self) {
    switch (self.state) {
    case Gardening:
        Script::routeStep(Herbalist::route);
        if (!Game::playerNear()) return;
        self.state = NoticingTheFriar;
        MapGrid::setVariantScreens28(KeepGateState::Open);
        return;
    case NoticingTheFriar:
        if (!Game::playerInSight()) return;
        Script::stopAndTalk(Phrase::HerbalistsWelcome);
        self.state = Introducing;
        return;
    case Introducing:
        // Tried again on each step until sayNext succeeds, so the two destinations below are set
        // once, as the state changes.
        if (!sayNext(self, Phrase::AboutTheIlluminator, WalkingToRefectory)) return;
        self.destination = RefectoryDoor;
        Friar::sendFriarTo(FriarPlace::RefectoryDoor);
        return;
    case WalkingToRefectory:
        keepPace(self);
        if (self.hasArrived() && sayNext(self, Phrase::AboutTheRefectory, ShowingRefectory)) {
            Friar::setFollowedCharacter(nullptr);
        }
        return;
    case ShowingRefectory:
        if (Dialogue::phraseShowing) return;
        self.destination = Kitchen;
        Friar::sendFriarTo(FriarPlace::Kitchen);
        self.state = WalkingToKitchen;
        return;
    case WalkingToKitchen:
        if (self.hasArrived()) sayNext(self, Phrase::AboutTheKitchen, ShowingKitchen);
        return;
    case ShowingKitchen:
        if (Dialogue::phraseShowing) return;
        self.state = Idle;
        Clock::advanceRequested = true;
        Friar::giveControlToPlayer();
        return;
    }
}

/// Gives his finding after a moment's silence. True in that step.
bool pronounce(Entity& self, Phrase finding, int32_t nextState) {
    // A showing phrase ends the test before the increment, so only silent steps are counted. The
    // 30th brings the counter to 30, which is no longer below the limit, and he speaks.
    if (Dialogue::phraseShowing || ++Herbalist::delayCounter < ExaminationTime) return false;
    // Both examinations use this one counter, so it has to be back at 0 before the next body.
    Herbalist::delayCounter = 0;
    return sayNext(self, finding, nextState);
}

/// When all is said, the friar and the novice find themselves outside the workshop.
void showThemOut(Entity& self, Flag examined) {
    // Until closeScene returns true nothing below happens; the wipe and the moves belong to that
    // single step.
    if (!closeScene(self, examined)) return;
    SpiralWipe::startWhiteSpiralWipe();
    put(Who::Friar, FriarOutsideWorkshop);
    put(Who::Novice, NoviceOutsideWorkshop);
    Novice::withheld = false;
    endHourSoon();
}

/// Goes over Quillard's body while the friar looks round the workshop.
void examineQuillard(Entity& self) {
    // Both examinations clear this on every step, ahead of the switch, so it holds for each of
    // their states.
    Game::planThisTick = false;
    switch (self.state) {
    case LookingForWounds: pronounce(self, Phrase::NoWounds, GoingToShelves); return;
    case GoingToShelves:
        if (Dialogue::phraseShowing) return;
        // Repeated until he is there. Since it comes before hasArrived, the answer refers to the
        // shelves and not to wherever he was sent earlier.
        Friar::sendFriarTo(FriarPlace::WorkshopShelves);
        if (friar().hasArrived()) sayNext(self, Phrase::AboutArsenic, AtTheShelves);
        return;
    case AtTheShelves:
        if (sayNext(self, Phrase::AboutTheMagneticStone, BackAtTable)) {
            Friar::sendFriarTo(FriarPlace::WorkshopTable);
        }
        return;
    case BackAtTable: return showThemOut(self, Flag::ExaminedQuillard);
    }
}

/// Bursts in on the fourth morning's service, which therefore does not end the hour.
void raiseTheAlarm(Entity& self) {
    switch (self.state) {
    case Idle:
        // The request to end the hour, made while the choir is on the screen, is his cue.
        if (!Clock::advanceRequested || !Game::showsScreen(Screen::Choir)) return;
        // Withdrawn so that Prime goes on; left standing, it would end the hour in the middle of
        // the alarm.
        Clock::advanceRequested = false;
        put(Who::Herbalist, InTheNave);
        Game::clearCommands();
        Dialogue::forceSay(Phrase::BodyInTheBath);
        self.destination = Destination::ToFriar;
        self.state = RaisingTheAlarm;
        return;
    case RaisingTheAlarm:
        if (Dialogue::phraseShowing) return;
        // Falls through so that he turns from the friar to the baths in this same step.
        self.state = GoingToTheBaths;
        [[fallthrough]];
    // He stays in this state on purpose of the next scene: examineAssistant has no case for Idle,
    // so the number has to last from Prime into Terce.
    case GoingToTheBaths: self.destination = Baths; return;
    }
}

/// Shows the friar the stains on the assistant librarian's fingers.
void examineAssistant(Entity& self) {
    Game::planThisTick = false;
    switch (self.state) {
    case GoingToTheBaths:
        if (pronounce(self, Phrase::BlackStains, ShowingTheStains)) {
            Clues::showClueAnimation(Clues::StainedHand);
        }
        return;
    case ShowingTheStains:
        // The picture has to run out first. After that showThemOut is called on each step until
        // its scene closes.
        if (Clues::clueFramesLeft() <= 0) showThemOut(self, Flag::ExaminedAssistant);
        return;
    }
}

/// Waits in the garden for the water that he has asked for.
void takeTheHotWater(Entity& self) {
    // A successful accost moves him on to BrewingRemedy, and atNone then goes to makeTheRemedy, so
    // the water is taken only once.
    if (!accost(self, Phrase::HereIsHotWater, BrewingRemedy)) return Script::routeStep(Herbalist::shortRoute);
    Friar::giveControlToPlayer();
    Objects::takeObjects(Who::Friar, Item::Water);
}

/// Steeps a cloth against the fumes of the library, and takes it to the friar.
void makeTheRemedy(Entity& self) {
    switch (self.state) {
    case BrewingRemedy:
        if (Dialogue::phraseShowing || !walkTo(self, Workshop)) return;
        self.destination = Destination::ToFriar;
        self.state = BringingTheCloth;
        return;
    case BringingTheCloth:
        if (!walkTo(self, Destination::ToFriar)) return;
        Objects::giveObjects(Item::Cloth);
        Dialogue::say(Phrase::HereIsTheCloth);
        self.state = ExplainingTheCloth;
        return;
    case ExplainingTheCloth:
        // The glazier's takeTheFrame makes the matching test for the cloth, so whichever of the
        // two errands is finished second ends the hour. closeScene stands first because it has to
        // run whether or not the frame has been delivered.
        if (closeScene(self, Flag::GotCloth) && happened(Flag::DeliveredFrame)) endHourSoon();
        return;
    }
}

/// Tells the friar on the fifth morning of a book that he has found, and goes back to it.
void bringNewsOfTheBook(Entity& self) {
    switch (self.state) {
    case SeekingTheFriar:
        self.destination = Destination::ToFriar;
        if (!Game::playerInSight()) return;
        Dialogue::say(Phrase::StrangeBookInWorkshop);
        self.state = TellingOfTheBook;
        return;
    case TellingOfTheBook:
        if (Dialogue::phraseShowing) return;
        // GoingBack has no case of its own, so this destination stands for the rest of the hour.
        self.destination = Workshop;
        self.state = GoingBack;
        return;
    }
}

void atTerce(Entity& self) {
    const int32_t day = Clock::day;
    if (day == 1 && happened(Flag::Welcomed)) {
        giveTour(self);
    } else if (day == 2 && happened(Flag::FoundQuillard) && !happened(Flag::ExaminedQuillard)) {
        examineQuillard(self);
    } else if (day == 4 && happened(Flag::FoundAssistant) && !happened(Flag::ExaminedAssistant)) {
        examineAssistant(self);
    } else if (day == 5) {
        self.destination = Workshop;
    } else {
        Script::routeStep(Herbalist::route);
    }
}

void atNone(Entity& self) {
    // Tested before the flags and the friar's belongings: once the water has been taken from him,
    // the branch that started the remedy no longer applies, and the herbalist would go back to his
    // round with the cloth unmade.
    if (self.state >= BrewingRemedy) {
        makeTheRemedy(self);
    } else if (Clock::day == 4 && !happened(Flag::AskedForRemedy)) {
        receiveVisit(self, Herbalist::route, Phrase::AskingForRemedy, Flag::AskedForRemedy);
    } else if (Clock::day == 4 && friar().carried.has(Item::Water) && happened(Flag::HeatedWater)) {
        takeTheHotWater(self);
    } else {
        Script::routeStep(Herbalist::route);
    }
}

}  // namespace

void J_pb_o::classInit() {
    places = makePlaces({
        {Church, {West, 141, 77, 2}},
        {Refectory, {North, 39, 79, 2}},
        {Bed, {West, 85, 133, 2}},
        {Corridor, {East, 201, 42, 0}},
        {ByTheJar, {East, 165, 167, 0}},
        {Workshop, {West, 87, 184, 2}},
        {WestBeds, {North, 109, 189, 0}},
        {EastBeds, {South, 115, 182, 0}},
        {RoadToTheKeep, {South, 106, 127, 0}},
        {RefectoryDoor, {North, 41, 82, 2}},
        {Kitchen, {South, 72, 67, 2}},
        {Baths, {East, 69, 163, 4}},
        {GardenNorth, {East, 115, 181, 2}},
        {GardenSouth, {West, 113, 191, 0}},
    });
    route = Route{{Workshop, 200}, {WestBeds, 50}, {EastBeds, 50}, {WestBeds, 50}, {EastBeds, 50}};
    shortRoute = Route{{WestBeds, 50}, {EastBeds, 50}};
}

void J_pb_o::placeAtStart(Entity& self) {
    takeOpeningPlace(
        self, places,
        {.at = {East, 200, 40, 0}, .passes = MonksPasses.without({Pass::AbbotsCell, Pass::Baths})});
    self.reached = NowhereYet;
    // The counter is static and not part of the entity, so a silence broken off halfway would
    // otherwise carry over into the next start.
    delayCounter = 0;
}

void J_pb_o::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    // These two mornings are picked out ahead of the switch, whose default would hand Prime to
    // keepTheRule.
    if (Clock::is(4, Hour::Prime)) return raiseTheAlarm(self);
    if (Clock::is(5, Hour::Prime)) return bringNewsOfTheBook(self);

    switch (Clock::hour) {
    case Hour::Terce: return atTerce(self);
    case Hour::None: return atNone(self);
    default: return keepTheRule(self, Bed, ByTheJar);
    }
}
