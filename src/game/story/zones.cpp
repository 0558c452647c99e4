/*
 * Ties squares of the map to what happens when the friar lingers there. Each row of `Zones` pairs
 * the conditions of a visit with an event, and the row number links the two: `listZones` hands out
 * the conditions, `runZoneEvent` runs the event of the same number. Many events just speak a
 * phrase, depending on flags, items or the clock. Three of them can take control from the player
 * and note a pending sequence. `finishSequence` then has to be called repeatedly, since it returns
 * without effect until the scene has played and only then gives control back.
 */
#include "game/story/zones.h"

#include <cstdlib>
#include <iterator>

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "presentation/audio/music_manager.h"
#include "presentation/overlays/clues.h"

namespace {

// The phrase is a template argument because the table holds plain `void (*)()` pointers, which
// leave no room for a parameter. No flag is kept, so a later visit may bring the same phrase
// again.
template <Phrase Remark>
void remark() {
    Dialogue::say(Remark);
}

template <Flag Made, Phrase Remark>
void remarkOnce() {
    Story::sayOnce(Made, Remark);
}

// The player stays without control until `finishSequence` sees the scene end, so a caller must
// also start whatever that scene is timed by: the clue animation for the water, a phrase for the
// other two.
void beginSequence(Story::Sequence sequence) {
    Friar::takeControlFromPlayer();
    Story::pendingSequence = sequence;
}

bool noviceHasMetTheGirl() {
    return Clock::day == 4 && Story::isEventFlagSet(Flag::EnteredKitchenByNight);
}

// On day 3 he is refused sleep until the flag of the desk is set, and on the last day altogether.
// The talk of day 4 does not move the clock itself: `finishSequence` asks for that when the phrase
// is over.
void goToBed() {
    if (Clock::day == 3 && !Story::isEventFlagSet(Flag::ReachedDeskByNight)) {
        Dialogue::say(Phrase::AfterTheStrangeBook);
    } else if (noviceHasMetTheGirl()) {
        beginSequence(Story::TalkingOfLove);
        Dialogue::say(Phrase::AboutLove);
        Game::music->playTrack(MusicManager::pianolaTrack);
    } else if (Clock::day == DayCount) {
        Dialogue::say(Phrase::NoTimeToSleep);
    } else {
        Clock::advanceRequested = true;
    }
}

void pointOutTheLamp() {
    // The x coordinate alone decides whether the lamp is still in its place.
    const bool liesThere = Objects::object(Item::Lamp).x == Objects::LampInKitchen.x;
    if (Story::isEventFlagSet(Flag::PromisedLamp) && liesThere && !novice().carried.has(Item::Lamp)) {
        Dialogue::say(Phrase::TakeTheLamp);
    }
}

void reachDeskByNight() {
    Story::setEventFlag(Flag::ReachedDeskByNight);
}

void tryTheLibraryDoor() {
    if (!novice().carried.has(Item::LibraryKey)) Dialogue::say(Phrase::NeedsLibraryKey);
}

void noticeMapMaterials() {
    if (novice().carried.has(Item::MapMaterials) || Story::isEventFlagSet(Flag::NoticedMapMaterials)) return;
    // The wish comes before the phrase and does not depend on it. If the phrase cannot start, its
    // flag stays unset and the next run of the event goes through both again.
    novice().wanted.add(Item::MapMaterials);
    Story::sayOnce(Flag::NoticedMapMaterials, Phrase::NoviceCouldDrawAMap);
}

void enterKitchenByNight() {
    Story::setEventFlag(Flag::EnteredKitchenByNight);
}

void drawWater() {
    constexpr int32_t Frames = 100;
    beginSequence(Story::DrawingWater);
    Clues::showClueAnimation(Clues::TheWell, Frames);
}

// A bottle starts the scene whatever the flags say. Without one, the hint needs the welcome and
// ceases while the friar carries the water or the cloth.
void visitTheWell() {
    if (friar().carried.has(Item::Bottle)) {
        drawWater();
    } else if (Story::isEventFlagSet(Flag::Welcomed) &&
               !friar().carried.hasAnyOf({Item::Water, Item::Cloth})) {
        Dialogue::say(Phrase::WaterInTheWell);
    }
}

void visitTheOven() {
    constexpr Position OnTheOven{60, 0, 8};
    constexpr int32_t StepsToHeat = 64;
    if (Story::isEventFlagSet(Flag::HeatedWater)) return;
    if (!friar().carried.has(Item::Water)) return remark<Phrase::OvenIsHot>();
    Story::sayOnce(Flag::HeatedWater, Phrase::HeatingTheWater);
    Objects::takeObjects(Who::Friar, Item::Water);
    // The y of `OnTheOven` is unused, as the water is put level with the friar. The zone spans y
    // 50 to 54, so from y 53 it lands at (60, 53), height 8.
    Objects::placeObject(Item::Water, {OnTheOven.x, friar().y, OnTheOven.height});
    friar().pickupCountdown = StepsToHeat;
}

void wishForACompass() {
    const Items carried = friar().carried;
    if (carried.has(Item::Cloth) && !carried.has(Item::Compass) && novice().carried.has(Item::MapMaterials)) {
        Story::sayOnce(Flag::ThoughtOfCompass, Phrase::NeedForACompass);
    }
}

// The carving takes a second run of the event: a friar who first sees the mirror on the last day
// gets the demon, and the riddle only when the event runs again.
void lookIntoTheMirror() {
    if (Story::isEventFlagSet(Flag::OpenedMirror)) return;
    if (!Story::isEventFlagSet(Flag::SawMirror)) {
        Story::sayOnce(Flag::SawMirror, Phrase::DemonInTheMirror);
    } else if (Clock::day == DayCount) {
        Story::sayOnce(Flag::ReadMirrorCarving, Phrase::RiddleOfTheMirror);
    }
}

// The latest state is tested first and excludes the others, so a remark on an earlier grave is no
// longer made once the next state has come.
void visitTheGraves() {
    if (MapGrid::graves == GravesState::Three) {
        Story::sayOnce(Flag::SawThirdGrave, Phrase::ThirdGrave);
    } else if (MapGrid::graves == GravesState::Two) {
        Story::sayOnce(Flag::SawSecondGrave, Phrase::SecondGrave);
    } else if (Story::isEventFlagSet(Flag::Welcomed)) {
        Story::sayOnce(Flag::SawFirstGrave, Phrase::FirstGrave);
    }
}

void visitThePigpen() {
    if (!Story::isEventFlagSet(Flag::Welcomed) || novice().destination != Destination::ToFriar) return;
    if (MapGrid::jar == JarState::Full) {
        Story::sayOnce(Flag::SawJar, Phrase::JarOfBlood);
    } else if (MapGrid::jar == JarState::Stained && Story::isEventFlagSet(Flag::FoundQuillard)) {
        Story::sayOnce(Flag::SawStains, Phrase::StainsByTheJar);
    }
}

void leaveTheCell() {
    if (Story::isEventFlagSet(Flag::Welcomed)) {
        Story::sayOnce(Flag::AskedAboutElderFriar, Phrase::WhoIsTheElderFriar);
    }
}

void passTheRelicHall() {
    if (Clock::day <= 5) Dialogue::say(Phrase::RelicHall);
}

void readTheHomily() {
    if (character(Who::Abbot).state != Abbot::AboutToTell) Story::sayOnce(Flag::SawHomily, Phrase::Homily);
}

bool isWorkingHour() {
    return Clock::hour == Hour::Terce || Clock::hour == Hour::None;
}

void hearAMelody() {
    if (!isWorkingHour()) return;
    beginSequence(Story::HearingMelody);
    // The friar's zone is centred on (88, 100), so the novice is set down three cells from its
    // centre.
    Entity::placeCharacter(novice(), {South, 88, 97, 0});
    Dialogue::say(Phrase::FamiliarMelody);
    Game::music->playTrack(MusicManager::originalTrack);
}

// Undoes `hearAMelody` under the same hours. The track is stopped before the music of the hour
// starts, and the novice moves aside from the column x = 88 in which the friar is walking.
void leaveTheMelody() {
    if (!isWorkingHour()) return;
    Game::music->stopAndResetTrack();
    Game::clearCommandsOf(Who::Novice);
    Entity::placeCharacter(novice(), {North, 90, 95, 0});
    Game::music->playMusicForHour();
}

// Wildcards for the table. `holdsFriar` looks for them before it compares, so -1 must never become
// a real direction, day or hour.
constexpr Orientation AnyWay{-1};
constexpr int32_t AnyDay = -1;
constexpr Hour AnyHour{-1};

// Several rows may share an event, as the two desks by night do. A radius of 0 means one exact
// cell.
struct Zone {
    TriggerZone where;
    void (*event)();
};

// clang-format off
constexpr Zone Zones[] = {
    // centre         facing dwell radius day    hour
    {{{164,  27,  2}, AnyWay, 50, 1, AnyDay, Hour::Night}, goToBed},
    {{{ 79,  67, 15}, AnyWay,  1, 2, 2,      AnyHour},     remark<Phrase::StrangeBookOnDesk>},
    {{{ 88,  42,  0}, East,   10, 0, 2,      Hour::None},  pointOutTheLamp},
    {{{ 79,  69, 15}, North,   1, 0, 3,      Hour::Night}, reachDeskByNight},
    {{{ 77,  67, 15}, East,    1, 0, 3,      Hour::Night}, reachDeskByNight},
    {{{ 95,  41, 17}, AnyWay, 10, 2, AnyDay, AnyHour},     tryTheLibraryDoor},
    {{{ 97,  42, 24}, West,   10, 0, AnyDay, AnyHour},     tryTheLibraryDoor},
    {{{ 42,  35, 15}, North,  10, 0, AnyDay, AnyHour},     noticeMapMaterials},
    {{{ 72,  72,  2}, AnyWay,  0, 8, 4,      Hour::Night}, enterKitchenByNight},
    {{{136, 168,  2}, AnyWay, 20, 3, AnyDay, AnyHour},     visitTheWell},
    {{{ 60,  52,  2}, East,   10, 2, AnyDay, AnyHour},     visitTheOven},
    {{{ 76,  52, 24}, AnyWay, 20, 2, AnyDay, AnyHour},     wishForACompass},
    {{{ 34, 108, 24}, West,   10, 1, AnyDay, AnyHour},     lookIntoTheMirror},
    {{{166,  16,  0}, North,  10, 1, AnyDay, AnyHour},     remark<Phrase::SnowyMountains>},
    {{{173,  42,  0}, East,   10, 1, AnyDay, AnyHour},     remark<Phrase::DarkStairs>},
    {{{153,  63,  2}, East,   10, 1, AnyDay, AnyHour},     remark<Phrase::EmptyConfessional>},
    {{{159,  63,  2}, West,   10, 1, AnyDay, AnyHour},     remark<Phrase::EmptyConfessional>},
    {{{ 89,  89,  0}, AnyWay, 20, 6, AnyDay, AnyHour},     visitTheGraves},
    {{{168, 167,  0}, AnyWay, 20, 6, AnyDay, AnyHour},     visitThePigpen},
    {{{169,  32,  2}, South,   0, 6, 1,      Hour::Terce}, leaveTheCell},
    {{{120,  86,  2}, North,   0, 3, AnyDay, AnyHour},     passTheRelicHall},
    {{{194, 164,  0}, East,   10, 3, AnyDay, AnyHour},     remark<Phrase::WasteChute>},
    {{{110,  34, 10}, AnyWay,  0, 1, AnyDay, Hour::Night}, remarkOnce<Flag::SawOssuary, Phrase::ColdAndDamp>},
    {{{ 77,  74, 15}, North,  20, 0, AnyDay, AnyHour},     remarkOnce<Flag::SawIllustratedBook, Phrase::IllustratedBook>},
    {{{136,  70,  2}, North,  20, 0, AnyDay, AnyHour},     readTheHomily},
    {{{129,  84, 12}, AnyWay, 20, 1, AnyDay, AnyHour},     remark<Phrase::Pulpit>},
    {{{ 47, 106, 15}, East,   20, 1, AnyDay, AnyHour},     remark<Phrase::ViewOfTheGarden>},
    {{{ 65, 106, 15}, West,   20, 1, AnyDay, AnyHour},     remark<Phrase::ViewOfTheVillage>},
    {{{ 43,  34,  0}, North,  20, 2, AnyDay, AnyHour},     remark<Phrase::Chimney>},
    {{{ 88, 100,  0}, AnyWay, 80, 1, AnyDay, AnyHour},     hearAMelody},
    {{{ 88,  96,  0}, North,   0, 0, AnyDay, AnyHour},     leaveTheMelody},
};
// clang-format on

constexpr auto ZoneCount = static_cast<int32_t>(std::size(Zones));

// Tests the first row that has the event and no other, so it suits events with a single row, as
// its three callers' are. The row number is used on `Story::triggerTable`, which must therefore
// keep the order of `Zones`.
bool friarIsInZoneOf(void (*event)()) {
    for (int32_t zone = 0; zone < ZoneCount; ++zone) {
        if (Zones[zone].event == event) return Story::triggerTable.row(zone).holdsFriar();
    }
    return false;
}

// The water is timed by its animation of 100 frames, the other scenes by their phrase.
bool sequenceHasPlayed() {
    if (Story::pendingSequence == Story::DrawingWater) return Clues::clueFramesLeft() == 0;
    return !Dialogue::phraseShowing;
}

}  // namespace

// The area is a square with its edges included, and the height must match exactly. The well,
// centred on (136, 168, 2) with radius 3, takes x 133 to 139 and y 165 to 171 at height 2. `dwell`
// is not looked at here: counting the steps is left to the caller.
bool TriggerZone::holdsFriar() const {
    const Entity& self = friar();
    if ((day != AnyDay && day != Clock::day) || (hour != AnyHour && hour != Clock::hour)) return false;
    if (facing != AnyWay && facing != self.orientation) return false;
    return self.height == centre.height && std::abs(self.x - centre.x) <= radius &&
           std::abs(self.y - centre.y) <= radius;
}

Table<TriggerZone> listZones() {
    Table<TriggerZone> table(ZoneCount);
    for (int32_t zone = 0; zone < ZoneCount; ++zone) table.setRow(zone, Zones[zone].where);
    return table;
}

void runZoneEvent(int32_t zone) {
    // `Zones` is a plain array, which would not notice a bad index itself.
    checkIndex(zone, ZoneCount);
    Zones[zone].event();
}

// The melody needs nothing but the return of control. Clearing `pendingSequence` at the end keeps
// the bottle from being exchanged, or the clock advanced, a second time.
void finishSequence() {
    if (Story::pendingSequence == Story::NoSequence || !sequenceHasPlayed()) return;
    if (Story::pendingSequence == Story::DrawingWater) {
        Dialogue::say(Phrase::NowToHeatIt);
        Objects::takeObjects(Who::Friar, Item::Bottle);
        Objects::giveObjects(Item::Water);
    } else if (Story::pendingSequence == Story::TalkingOfLove) {
        Clock::advanceRequested = true;
        Game::music->fadeOutMusic(MusicManager::QuickFade);
    }
    Friar::giveControlToPlayer();
    Story::pendingSequence = Story::NoSequence;
}

// The scene is inferred from the place: a fired zone, no control and a standing friar. The three
// zones lie apart, so at most one test succeeds. The water starts its animation over, while the
// other two only note the sequence again, without their phrase or track, and so end as soon as no
// phrase is showing.
void J_g::resumeSequence() {
    if (!zoneFired || Friar::playerHasControl || friar().mode != Friar::Standing) return;
    if (friarIsInZoneOf(visitTheWell) && friar().carried.has(Item::Bottle)) drawWater();
    if (friarIsInZoneOf(goToBed) && noviceHasMetTheGirl()) beginSequence(TalkingOfLove);
    if (friarIsInZoneOf(hearAMelody)) beginSequence(HearingMelody);
}
