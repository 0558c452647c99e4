/*
 * Drives the inquisitor's daily rounds and his three scenes on day 5: an arrest at Terce, a trial
 * at None and a raid at Night. think chooses by hour and day, and each scene steps self.state on
 * from Idle. The scenes move other characters about as well, and they change shared things, such
 * as the clock's request to end the hour and the list of what the friar wants, that have to be put
 * back at the end. On day 6 he leaves by the gate at Terce.
 */
#include "game/cast/inquisitor.h"

#include "game/cast/abbot.h"
#include "game/cast/brunolt.h"
#include "game/cast/soldier.h"
#include "game/cast/stage.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

enum PlaceNumber : int32_t {
    Scriptorium = 2,
    Cell = 3,
    Gate = 4,
    GardenWindow = 5,
    ScriptoriumStair = 6,
    QuillardsDesk = 7,
    VillageWindow = 8,
    Baths = 9,
    Pigpen = 10,
    Cemetery = 11,
    Cloister = 12,
    Workshop = 13,
    ChapterHouse = 14,
};

constexpr int32_t Idle = 0;
// The three enums reuse the numbers from 1 up, so a state can be read only together with the hour.
// 0 is common to them and means that no scene is under way.
enum RaidState : int32_t { Knocking = 1, Raiding = 2, Accusing = 3 };
enum ArrestState : int32_t { Arresting = 1 };
enum HearingState : int32_t { Inviting = 1, LeadingToTrial = 2, Judging = 3 };

constexpr Summons ComeToTheTrial{Phrase::ItIsTheAbbotsWish, 20};

constexpr Place AtTheGate{North, 137, 207, 0};
constexpr Place AtTheFriarsDoor{North, 169, 36, 2};
constexpr Position KeyOnTheTable{189, 119, 6};
/// The herbalist's workshop lies south of this y.
constexpr int32_t WorkshopNorthWall = 176;

void knockAtTheCell() {
    put(Who::Inquisitor, AtTheFriarsDoor);
    Script::stopAndTalk(Phrase::ComeAndSee);
    Sounds::playSound(Sounds::knockClip);
    fadeMusicOut();
}

/// Cuts to the barn, where the soldier holds Brunolt and the girl.
void cutToTheBarn(Entity& self) {
    playIncidentalMusic();
    SpiralWipe::startWhiteSpiralWipe();
    // This has to stay ahead of the calls to put below; after them it would mark both prisoners
    // absent in the middle of their scene.
    for (const Who prisoner : {Who::Brunolt, Who::Girl}) {
        Game::clearCommandsOf(prisoner);
        character(prisoner).present = false;
    }
    // Two rows face each other: the prisoners and the soldier at x 191 looking west, the friar,
    // the inquisitor and the abbot at x 184 looking east, with the novice behind them at 179.
    put(Who::Brunolt, {West, 191, 183, 0});
    put(Who::Girl, {West, 191, 181, 0});
    put(Who::Soldier, {West, 191, 179, 0});
    put(Who::Friar, {East, 184, 185, 0});
    put(Who::Inquisitor, {East, 184, 183, 0});
    put(Who::Abbot, {East, 184, 181, 0});
    put(Who::Novice, {East, 179, 184, 0});
    Script::stopAndTalk(Phrase::TheRaid);
    self.destination = Destination::to(Who::Girl);
}

/// Gets the friar out of bed on the fifth night, just as it would have ended.
void raid(Entity& self) {
    switch (self.state) {
    case Idle:
        self.destination = Cell;
        // Once Brunolt has been taken, the request is the inquisitor's own.
        if (!Clock::advanceRequested || !character(Who::Brunolt).present) return;
        // Withdrawn so that the night lasts long enough for the raid; Accusing makes the request
        // again.
        Clock::advanceRequested = false;
        self.state = Knocking;
        return;
    case Knocking:
        // The destination shows whether he has knocked: Idle leaves it at Cell, and once it is
        // ToFriar the knock is not repeated.
        if (self.destination != Destination::ToFriar) return knockAtTheCell();
        if (self.hasArrived() && !Dialogue::phraseShowing) self.state = Raiding;
        return;
    case Raiding:
        cutToTheBarn(self);
        self.state = Accusing;
        return;
    case Accusing:
        // Done on every step while the phrase shows, so commands that the abbot has gathered since
        // the last step are dropped too.
        Game::clearCommandsOf(Who::Abbot);
        if (Dialogue::phraseShowing) return;
        Clock::advanceRequested = true;
        self.state = Idle;
        Script::removeCharacter(Who::Girl);
        Brunolt::leaveMonastery();
        Friar::giveControlToPlayer();
        return;
    }
}

bool isReadyForArrest() {
    // Both limits are strict: the Workshop place at y 189 is south of the wall, while y 176 itself
    // does not count.
    const bool friarHasCome = friar().x < KeepEastWall && friar().y > WorkshopNorthWall;
    const bool abbotWantsFriar = character(Who::Abbot).destination == Destination::ToFriar;
    return friarHasCome && !abbotWantsFriar && !character(Who::Herbalist).present;
}

/// Waits for the friar by the herbalist's body, and has the cellarer taken away for the murder.
void arrestTheCellarer(Entity& self) {
    switch (self.state) {
    case Idle:
        // walkTo is evaluated first, so he goes to the workshop whether or not the others are
        // ready for him.
        if (!walkTo(self, Workshop) || !isReadyForArrest()) return;
        if (!sayNext(self, Phrase::TheArrest, Arresting)) return;
        Friar::sendFriarTo(FriarPlace::Arrest);
        playIncidentalMusic();
        return;
    case Arresting:
        if (!closeScene(self, Flag::SawArrest)) return;
        SpiralWipe::startWhiteSpiralWipe();
        Script::removeCharacter(Who::Cellarer);
        Soldier::arrive();
        // Ends the incidental music that began with the arrest.
        Game::music->playMusicForHour();
        return;
    }
}

/// Cuts to the porch of the chapter house. The prisoners are gone; the cellarer's key is not.
void adjourn() {
    MapGrid::setVariantScreens26(TrialState::Cleared);
    // Undoes the removal in holdTheTrial, where the key lies on the table but is kept off the
    // friar's list until the questioning is over.
    friar().wanted.add(Item::CellarersKey);
    put(Who::Friar, {West, 171, 122, 2});
    put(Who::Novice, {West, 171, 120, 2});
    put(Who::Inquisitor, {West, 171, 118, 2});
    Soldier::arrive();
    for (const Who prisoner : {Who::Girl, Who::Brunolt, Who::Cellarer}) Script::removeCharacter(prisoner);
    SpiralWipe::startWhiteSpiralWipe();
    endHourSoon();
}

/// Takes the friar from table to the chapter house, to see the prisoners questioned.
void holdTheTrial(Entity& self) {
    // He is off his round, so its wait is free to count his patience.
    if (!Game::playerInSight()) return summon(self, ComeToTheTrial, self.routeWait);
    // Each step with the friar in sight clears the count, so only an unbroken absence wears his
    // patience out. The test above comes before the switch and therefore holds the scene up in
    // whichever state it is.
    self.routeWait = 0;

    switch (self.state) {
    case Idle:
        self.destination = Destination::ToFriar;
        Dialogue::say(Phrase::ComeToTheTrial);
        self.state = Inviting;
        return;
    case Inviting:
        if (!Dialogue::phraseShowing) self.state = LeadingToTrial;
        return;
    case LeadingToTrial:
        // The friar is sent to his place, and the trial begins, only after the inquisitor has
        // reached his own.
        if (!walkTo(self, ChapterHouse)) return;
        Friar::sendFriarTo(FriarPlace::Trial);
        Dialogue::say(Phrase::TheTrial);
        Objects::placeObject(Item::CellarersKey, KeyOnTheTable);
        friar().wanted.remove(Item::CellarersKey);
        self.state = Judging;
        return;
    case Judging:
        // adjourn runs once, as the scene closes; from then on SawTrial makes think choose the
        // afternoon round.
        if (closeScene(self, Flag::SawTrial)) adjourn();
        return;
    }
}

}  // namespace

void J_pb_f::classInit() {
    places = makePlaces({
        {Church, {West, 141, 69, 2}},
        {Refectory, {East, 35, 70, 2}},
        {Scriptorium, {West, 61, 92, 15}},
        {Cell, {East, 187, 19, 2}},
        {Gate, {South, 143, 207, 0}},
        {GardenWindow, {East, 47, 106, 15}},
        {ScriptoriumStair, {East, 29, 44, 15}},
        {QuillardsDesk, {North, 79, 69, 15}},
        {VillageWindow, {West, 65, 106, 15}},
        {Baths, {East, 69, 162, 4}},
        {Pigpen, {East, 166, 165, 0}},
        {Cemetery, {West, 94, 88, 0}},
        {Cloister, {North, 200, 56, 2}},
        {Workshop, {East, 85, 189, 0}},
        {ChapterHouse, {West, 191, 121, 2}},
    });
    morningRoute =
        Route{{GardenWindow, 100}, {ScriptoriumStair, 50}, {VillageWindow, 100}, {QuillardsDesk, 50}};
    afternoonRoute = Route{{Baths, 100}, {Pigpen, 100}, {Cemetery, 50}, {Cloister, 50}};
}

void J_pb_f::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.costume = Costume::Inquisitor, .passes = MonksPasses.with(Pass::Antechamber)});
}

void J_pb_f::think(Entity& self) {
    if (!isFreeToAct(self) || isCalling(self)) return;
    // Picked out ahead of the switch, whose default would treat this night like the others.
    if (Clock::is(5, Hour::Night)) return raid(self);

    switch (Clock::hour) {
    case Hour::Terce:
        if (Clock::day == 5 && !happened(Flag::SawArrest)) return arrestTheCellarer(self);
        if (Clock::day == 6) return leaveBy(self, Gate);
        return routeStep(morningRoute);
    case Hour::None:
        // While the abbot is in his expulsion state no trial is held, and the inquisitor walks his
        // round instead.
        if (Clock::day == 5 && !happened(Flag::SawTrial) && !Abbot::isInExpulsionState()) {
            return holdTheTrial(self);
        }
        return routeStep(afternoonRoute);
    default: return keepTheRule(self, Cell);
    }
}

void J_pb_f::arrive() {
    enter(Who::Inquisitor, AtTheGate);
}

// Waiting for a scene to begin does not count as busy, because the state is still Idle then. A
// scene that ended without going back to Idle would leave him busy afterwards.
bool J_pb_f::isBusy() {
    return character(Who::Inquisitor).state != Idle;
}
