/*
 * Applies what each new hour brings to the monastery. runHourEvents compares the clock with the
 * last hour handled and acts once for each change. It first applies the daily rule through
 * keepTheRule, then runs the rows of Calendar that match the day and hour. The handlers share
 * state across hours: doors, map variants and the player's control that one handler changes stay
 * so until another changes them back.
 */
#include "game/cast/abbot.h"
#include "game/cast/assistant.h"
#include "game/cast/blind_monk.h"
#include "game/cast/friar.h"
#include "game/cast/inquisitor.h"
#include "game/cast/novice.h"
#include "game/cast/quillard.h"
#include "game/cast/soldier.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

/// Also drops the walk that he was on.
void relocate(Who who, const Place& place) {
    Entity::placeCharacter(character(who), place);
    Game::clearCommandsOf(who);
}

// The result of say is dropped, so the phrase is lost if another is showing at that moment.
void sayInTheCell(Phrase phrase) {
    if (Game::showsScreen(Screen::FriarsCell)) Dialogue::say(phrase);
}

// Night.

void goAfterTheStrangeBook() {
    sayInTheCell(Phrase::AfterTheStrangeBook);
    // Added whether or not the phrase was said.
    friar().wanted.add(Item::Manuscript);
}

void beginTheLastNight() {
    sayInTheCell(Phrase::ManuscriptDeciphered);
    friar().wanted.add(Item::Book);
    BlindMonk::appear();
}

// Prime.

/// A lamp that has burnt is taken away and filled. The cellarer keeps his promise every morning.
void tendTheLamp() {
    Clock::earlyDays = false;
    // Unburnt oil means the novice keeps his lamp. A used one is taken first, so that the test
    // below can put it in the kitchen on the same morning.
    if (Clock::lampOil != 0) {
        Clock::lampLit = false;
        Clock::lampOil = 0;
        Objects::takeObjects(Who::Novice, Item::Lamp);
        Objects::placeObject(Item::Lamp, Objects::OutOfPlay);
    }
    if (Story::isEventFlagSet(Flag::PromisedLamp) && !novice().carried.has(Item::Lamp)) {
        Objects::placeObject(Item::Lamp, Objects::LampInKitchen);
    }
}

void quillardLiesInTheJar() {
    Quillard::die();
    Quillard::dropObjects();
    MapGrid::setVariantScreen89(JarState::WithBody);
    Camera::reset();
}

void assistantIsMissing() {
    constexpr Position BehindTheWorkshop{74, 179, 4};
    Objects::placeObject(Item::Book, BehindTheWorkshop);
    Assistant::leaveMonastery();
    character(Who::Abbot).carried = {};
}

void assistantLiesInTheBath() {
    constexpr Position BesideTheBath{65, 165, 4};
    Script::removeCharacter(Who::Girl);
    MapGrid::setVariantScreens122(BathsState::WithBody);
    Objects::placeObject(Item::BrokenFrame, BesideTheBath);
}

void morningAfterTheRaid() {
    constexpr Position InCellarersQuarters{81, 131, 4};
    Objects::placeObject(Item::WorkshopKey, InCellarersQuarters);
    Soldier::arrive();
}

void elderFriarHasLeft() {
    Script::removeCharacter(Who::ElderFriar);
}

// Terce.

void gatherAtTheTable(WorkshopState body) {
    MapGrid::setVariantCell181(body);
    Entity::placeCharacter(friar(), {West, 87, 185, 0});
    relocate(Who::Herbalist, {West, 87, 183, 0});
    relocate(Who::Novice, {North, 85, 187, 0});
    Novice::withheld = true;
    Friar::takeControlFromPlayer();
}

void examineQuillard() {
    // Without the discovery nobody is moved and control stays with the player. The release at sext
    // and the burial at none still run, as neither tests the flag.
    if (!Story::isEventFlagSet(Flag::FoundQuillard)) return;
    gatherAtTheTable(WorkshopState::QuillardOnTable);
    MapGrid::setVariantScreen89(JarState::Stained);
}

void examineAssistant() {
    if (!Story::isEventFlagSet(Flag::FoundAssistant)) return;
    MapGrid::setVariantScreens122(BathsState::Drained);
    gatherAtTheTable(WorkshopState::AssistantOnTable);
}

void openTheWorkshop() {
    if (Abbot::isInExpulsionState()) return;
    // The door stays locked until setUpTheTrial unlocks it at none of the same day.
    Doors::lockDoor7();
    relocate(Who::Herbalist, {West, 87, 184, 0});
    relocate(Who::Soldier, {West, 87, 182, 0});
}

void openTheRelicHall() {
    MapGrid::setVariantScreens26(TrialState::Set);
    MapGrid::setVariantList2(RelicHallState::Open);
}

// Sext.

void releaseFromTheTable() {
    Novice::withheld = false;
    Friar::giveControlToPlayer();
}

void inquisitorArrives() {
    Inquisitor::arrive();
    Soldier::arrive();
}

// None.

void proposeTheScriptorium() {
    if (Game::currentScreen == Screen::Refectory) Dialogue::say(Phrase::ToTheScriptorium);
}

void buryQuillard() {
    MapGrid::setVariantCell181(WorkshopState::TableCleared);
    MapGrid::setVariantList1(GravesState::Two);
}

void buryAssistant() {
    MapGrid::setVariantCell181(WorkshopState::Empty);
    MapGrid::setVariantList1(GravesState::Three);
}

/// The accused are not present, so their scripts leave them standing where they are put.
void accuse(Who who, const Place& place) {
    relocate(who, place);
    character(who).present = false;
}

void setUpTheTrial() {
    constexpr Position InTheWorkshop{84, 185, 4};
    MapGrid::setVariantScreens26(TrialState::Set);
    accuse(Who::Cellarer, {East, 183, 123, 2});
    accuse(Who::Brunolt, {East, 183, 121, 2});
    accuse(Who::Girl, {East, 183, 119, 2});
    relocate(Who::Soldier, {North, 179, 125, 2});
    // Runs on every fifth day's none, even if openTheWorkshop returned early and did not lock the
    // door.
    Doors::unlockDoor7();
    MapGrid::setVariantCell181(WorkshopState::HerbalistRemoved);
    Objects::placeObject(Item::Gloves, InTheWorkshop);
}

// Compline.

void carryOutTheLibrarian() {
    MapGrid::setVariantScreen34(ChoirState::Clear);
    Friar::giveControlToPlayer();
}

void deliverTheCompass() {
    constexpr Position InFriarsCell{161, 25, 6};
    // Tested once, at the fifth compline, so an order made later brings no compass.
    if (Story::isEventFlagSet(Flag::OrderedCompass)) Objects::placeObject(Item::Compass, InFriarsCell);
}

struct Event {
    int32_t day;
    Hour hour;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*happen)();
};

// Several rows may share an hour, and they run in table order: at the fifth compline the compass
// is delivered before the librarian is carried out. An hour without a row has just its daily rule.
constexpr Event Calendar[] = {
    {1, Hour::Terce, Doors::unlockDoor5},
    {1, Hour::Sext, Doors::lockDoor5},
    {1, Hour::None, proposeTheScriptorium},

    {2, Hour::Night, [] { sayInTheCell(Phrase::TimeToSleep); }},
    {2, Hour::Prime, quillardLiesInTheJar},
    {2, Hour::Terce, examineQuillard},
    {2, Hour::Sext, releaseFromTheTable},
    {2, Hour::None, buryQuillard},

    {3, Hour::Night, goAfterTheStrangeBook},
    {3, Hour::Prime, assistantIsMissing},

    {4, Hour::Prime, assistantLiesInTheBath},
    {4, Hour::Terce, examineAssistant},
    {4, Hour::Sext, inquisitorArrives},
    {4, Hour::None, buryAssistant},

    {5, Hour::Prime, morningAfterTheRaid},
    {5, Hour::Terce, openTheWorkshop},
    {5, Hour::None, setUpTheTrial},
    {5, Hour::Compline, deliverTheCompass},
    {5, Hour::Compline, carryOutTheLibrarian},

    {6, Hour::Prime, elderFriarHasLeft},
    {6, Hour::Terce, openTheRelicHall},
    {6, Hour::Compline, Doors::unlockDoor5},

    {7, Hour::Night, beginTheLastNight},
};

void ringBells() {
    Sounds::tryPlaySound(Sounds::bellsClip);
}

void strikeTriangle() {
    Sounds::tryPlaySound(Sounds::triangleClip);
}

void openForTheDay() {
    ringBells();
    Camera::switchNow();
    // Holds from prime until closeForTheNight changes it at compline.
    Game::doorAccess = Doors::AccessByDay;
    Game::redrawPending = true;
    // Door 5 may have been left unlocked by a Calendar row, as after the sixth compline.
    Doors::lockDoor5();
    MapGrid::setVariantScreens137(PosternState::Shut);
    MapGrid::setVariantScreen62(CellState::ByDay);
    // From the third prime on, so earlyDays stays true through the first two days.
    if (Clock::day >= 3) tendTheLamp();
}

// The settings made here also serve for the night that follows, which is why keepTheRule does
// nothing at Hour::Night.
void closeForTheNight() {
    MapGrid::setVariantScreen62(CellState::ByNight);
    strikeTriangle();
    Game::doorAccess = Doors::AccessByNight;
}

/// What happens at this hour on every day.
void keepTheRule() {
    switch (Clock::hour) {
    case Hour::Night: return;
    case Hour::Prime: return openForTheDay();
    case Hour::Terce:
    case Hour::None: return strikeTriangle();
    case Hour::Sext:
    case Hour::Vespers: return ringBells();
    case Hour::Compline: return closeForTheNight();
    }
}

/// Night, sext and vespers follow straight on the hour before.
bool timeHasPassed() {
    // Leaves prime, terce, none and compline, the hours that open with the white spiral.
    return Clock::hour != Hour::Night && Clock::hour != Hour::Sext && Clock::hour != Hour::Vespers;
}

}  // namespace

void HourEvents::runHourEvents() {
    // Clock::reset sets the hour to terce and the last hour handled to night, so the first call
    // runs the events of the first terce.
    if (Clock::hour == Clock::lastHourHandled) return;
    // Comparing hours without the day is enough, since two hours in a row are never the same.
    Clock::lastHourHandled = Clock::hour;
    Game::cameraDelay = 0;
    Game::music->playMusicForHour();
    keepTheRule();
    // Runs after the daily rule, so an event has the last word where both touch the same thing. At
    // the second prime, openForTheDay switches the camera and quillardLiesInTheJar then resets it.
    for (const Event& event : Calendar) {
        if (Clock::is(event.day, event.hour)) event.happen();
    }
    // The wipe starts after all changes for the hour have been made.
    if (timeHasPassed()) SpiralWipe::startWhiteSpiralWipe();
}
