/*
 * Checks which bytes of a slot hold which part of the game, and what a load makes of them.
 * SaveSlots::slotImage gives the bytes of the running game, saveGame puts them into
 * SaveSlots::store at PauseMenu::chosenSlot, and load asks for the game and lets
 * startRequestedGame read it back. The tests compare images, damage or shorten the store, or save
 * in the middle of a scene and play on. Values with no bytes in a slot, such as the lamp's state,
 * the relic hall and the pending sequence, have to be worked out again from those that have.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/cast/abbot.h"
#include "game/cast/blind_monk.h"
#include "game/cast/friar.h"
#include "game/cast/librarian.h"
#include "game/cast/novice.h"
#include "game/frame/new_game.h"
#include "game/on_empty_stage.h"
#include "game/story/progress.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "game/world/save_slots.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/pause_menu.h"
#include "support/console_output.h"

namespace {

// Where things lie in a slot.
constexpr int32_t FlagsAt = 38, WorldAt = 95, DoorsAt = 808, ObjectsAt = 2614, FlagsAgainAt = 4522;
// The sections touch: the hint's three ints end at 4579 + 12 = 4591, and 17 character records of
// 106 bytes fill 4631 to 6432, so a field added to one moves all that follow.
constexpr int32_t HintAt = 4579, GameAt = 4591, CharactersAt = 4631, ControlAt = 6433, DialogueAt = 6441;
constexpr int32_t RecordLength = 106;

constexpr int32_t recordOf(Who who) {
    // Characters count from the friar, 0, to the hen, 16, whose record begins at 4631 + 1696 =
    // 6327.
    return CharactersAt + RecordLength * numberOf(who);
}

constexpr int32_t recordOf(Item item) {
    return ObjectsAt + RecordLength * numberOf(item);
}

int32_t intAt(const Bytes& image, int32_t offset) {
    uint32_t value = 0;
    // The highest byte comes first. Bytes are signed, so the cast keeps one such as 0xFF from
    // spreading ones over the bytes read before it: FF FF FF FA comes out as -6.
    for (int32_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(image[offset + i]);
    return static_cast<int32_t>(value);
}

void setInt(Bytes& image, int32_t offset, int32_t value) {
    // Shifts of 24, 16, 8 and 0 write the order that intAt reads. Four bytes are written in any
    // case, also over fields of one byte.
    for (int32_t i = 0; i < 4; ++i) image[offset + i] = static_cast<signed char>(value >> (24 - 8 * i));
}

/// A field of the game, and the bytes of a slot that hold it: none when it is not saved, two when it is
/// saved twice.
struct Spot {
    std::string name;
    std::vector<int32_t> offsets;
    int32_t width = 4;
    std::function<int32_t()> change;  ///< Flips every bit that a slot holds of it; gives the new value.
};

template <typename Field>
Spot spot(std::string name, std::vector<int32_t> offsets, Field& field) {
    constexpr bool IsBool = std::is_same_v<Field, bool>;
    // The flip is an exclusive or, so a second call of change restores the field: 5 becomes -6 and
    // then 5 again. A bool flips its lowest bit alone and so stays 0 or 1.
    constexpr int32_t Flip = IsBool ? 1 : IsNarrowField<Field> ? 0xFF : -1;
    return {std::move(name), std::move(offsets), IsNarrowField<Field> ? 1 : 4, [&field] {
                storeField(field, fieldValue(field) ^ Flip);
                return fieldValue(field);
            }};
}

/// The fields of an entity record, at the offsets of the record.
std::vector<Spot> recordSpots(const std::string& whose, int32_t at, Entity& e) {
    const auto in = [&](const char* key, int32_t offset, auto& field) {
        // A negative offset gives an empty list: flipping that field must not change any byte of
        // the slot.
        return spot(whose + " " + key, offset < 0 ? std::vector<int32_t>{} : std::vector{at + offset}, field);
    };
    constexpr int32_t Unsaved = -1;
    // clang-format off
    return {
        in("n", 0, e.orientation), in("o", 4, e.x), in("p", 8, e.y), in("q", 12, e.height),
        in("I", 16, e.spriteRow), in("r", 20, e.state), in("s", 24, e.phase), in("t", 28, e.goingDown),
        in("u", 29, e.onSlope), in("v", 30, e.turnedOnSlope), in("w", 31, e.mirrored),
        in("x", 32, e.spriteOffsetX), in("y", 36, e.spriteOffsetY), in("z", 40, e.occupancy),
        in("B", 44, e.mayTakeHeld), in("C", 45, e.carried), in("D", 49, e.wanted),
        in("E", 53, e.pickupCountdown), in("F", 57, e.doorMask), in("H", 61, e.reserved),
        in("O", 65, e.extraDoorMask), in("P", 69, e.destination), in("Q", 73, e.savedDestination),
        in("R", 77, e.reached), in("T", 81, e.present), in("U", 82, e.mode), in("W", 86, e.routeWait),
        in("X", 90, e.routePosition), in("Y", 94, e.talking), in("Z", 95, e.handled), in("aa", 96, e.held),
        in("ab", 97, e.holder), in("ac", 98, e.permissionBit), in("ae", 102, e.open),
        in("af", 103, e.turnsBackward), in("ag", 104, e.locked), in("ah", 105, e.turned),
        in("A", Unsaved, e.blockedCount), in("J", Unsaved, e.commandBit), in("K", Unsaved, e.commandsEnded),
        in("L", Unsaved, e.commandByte), in("M", Unsaved, e.commandIndex), in("ad", Unsaved, e.doorKind),
        in("ai", Unsaved, e.waitCounter),
    };
    // clang-format on
}

class Slots : public OnEmptyStage {
protected:
    // Leaves out the clearStage of the base class, so the cast is not cleared away here.
    void SetUp() override {
        startPlaying();
        // With slot 0 an offset in the slot is also the offset in the store, which the tests of
        // damaged slots rely on.
        PauseMenu::chosenSlot = 0;
    }

    static void load() {
        Game::loadRequested = true;
        startRequestedGame();
    }
    static void saveAndLoad() {
        ASSERT_TRUE(SaveSlots::saveGame());
        ASSERT_EQ(errorsDuring(load), "");
    }

    /// Waits alone in a zone until it takes the friar over, and then saves and loads.
    static void interruptSceneAt(const Place& place) {
        clearStage();
        put(Who::Novice, place);
        put(Who::Friar, place);
        // The scene is recognised by its taking the control away; three steps more put the save in
        // its midst.
        ASSERT_TRUE(runUntil([] { return !Friar::playerHasControl; }, 100));
        steps(3);
        saveAndLoad();
        steps(3);
        // Control still gone after the load shows that the scene goes on and was not dropped.
        EXPECT_FALSE(Friar::playerHasControl);
        EXPECT_TRUE(runUntil([] { return Friar::playerHasControl; }, 5000));
    }
};

TEST_F(Slots, FieldsLieAtTheirOffsets) {
    setHour(4, Hour::Vespers);
    // Four different bytes show their order: offset 0 holds the 1, as the second list checks.
    Clock::lampOil = 0x01020304;
    Camera::chosenIndex = Who::Glazier;
    Progress::progressBits = Milestone::InHiddenRoom;
    Story::setEventFlag(Flag::ShowedDiamond);
    Story::dwellCounter = 7;
    MapGrid::workshop = WorkshopState::HerbalistDead;
    MapGrid::choir = ChoirState::WithBody;
    Sprite::fireBurning = true;
    Objects::frameCounter = 200;
    character(Who::Hen).reached = -6;
    Friar::walkTarget = 19;
    Dialogue::forceSay(Phrase::AboutLove);

    const Bytes image = SaveSlots::slotImage();
    ASSERT_EQ(image.length, SaveSlots::SlotLength);
    // clang-format off
    const std::pair<int32_t, int32_t> ints[] = {
        {0, 0x01020304}, {16, 4}, {20, 5}, {30, 14}, {34, 0x800}, {FlagsAt + 53, 7}, {WorldAt + 4, 4},
        {WorldAt + 36, 1}, {DoorsAt + 4, 97}, {DoorsAt + 16 * RecordLength + 98, 262144}, {ObjectsAt - 4, 200},
        {recordOf(Item::Diamond) + 8, 72}, {HintAt + 8, -1}, {GameAt + 31, 0x7ffef}, {GameAt + 36, 46},
        {recordOf(Who::Friar) + 36, -34}, {recordOf(Who::Friar) + 49, 64822}, {recordOf(Who::Novice) + 65, 16},
        {recordOf(Who::Hen) + 77, -6}, {ControlAt + 4, 19}, {DialogueAt + 1, 163}};
    const std::pair<int32_t, int32_t> bytes[] = {
        {0, 1}, {24, 1}, {25, 0}, {FlagsAt + 45, 1}, {807, 1}, {DoorsAt + 103, 1}, {DoorsAt + 104, 0},
        {recordOf(Item::BrunoltsKey) + 96, 1}, {recordOf(Item::BrunoltsKey) + 97, 10}, {ControlAt + 2, 1},
        {DialogueAt, 1}};
    // clang-format on
    for (const auto& [offset, value] : ints) EXPECT_EQ(intAt(image, offset), value) << offset;
    for (const auto& [offset, value] : bytes) EXPECT_EQ(image[offset], value) << offset;
    // The story's flags are written twice: the 57 bytes from 38 up to 95 must come again from 4522
    // on.
    EXPECT_TRUE(std::equal(&image[FlagsAt], &image[WorldAt], &image[FlagsAgainAt]));
}

TEST_F(Slots, EveryFieldHoldsJustItsOwnBytes) {
    constexpr int32_t LastDoor = DoorsAt + 16 * RecordLength;
    constexpr int32_t LastObject = ObjectsAt + 17 * RecordLength;
    constexpr int32_t LastCharacter = CharactersAt + 16 * RecordLength;
    // The distance between the two copies, 4484: flag 50 lies at 88 and again at 4572.
    constexpr int32_t Again = FlagsAgainAt - FlagsAt;
    // Long arrays are represented by their ends: explored cells 0 and 671, at offsets 135 and 806,
    // leave exactly 670 bytes for those between. The offsets of a field saved twice are given in
    // rising order, because the changed bytes are collected that way.
    std::vector<Spot> spots = {
        spot("lamp oil", {0}, Clock::lampOil),
        spot("hour countdown", {4}, Clock::hourCountdown),
        spot("dark countdown", {8}, Clock::darkCountdown),
        spot("last hour handled", {12}, Clock::lastHourHandled),
        spot("day", {16}, Clock::day),
        spot("hour", {20}, Clock::hour),
        spot("early days", {24}, Clock::earlyDays),
        spot("advance requested", {25}, Clock::advanceRequested),
        spot("lamp lit", {}, Clock::lampLit),
        spot("lamp state", {}, Clock::lampState),
        spot("night reminder", {}, Clock::nightReminder),
        spot("followed", {26}, Camera::followedIndex),
        spot("chosen", {30}, Camera::chosenIndex),
        spot("progress", {34}, Progress::progressBits),
        spot("flag 0", {FlagsAt, FlagsAgainAt}, Story::eventFlags[0]),
        spot("flag 50", {FlagsAt + 50, FlagsAgainAt + 50}, Story::eventFlags[50]),
        spot("in zone", {FlagsAt + 51, FlagsAt + 51 + Again}, Story::inZone),
        spot("zone fired", {FlagsAt + 52, FlagsAt + 52 + Again}, Story::zoneFired),
        spot("dwell", {FlagsAt + 53, FlagsAt + 53 + Again}, Story::dwellCounter),
        spot("jar", {WorldAt}, MapGrid::jar),
        spot("workshop", {WorldAt + 4}, MapGrid::workshop),
        spot("baths", {WorldAt + 8}, MapGrid::baths),
        spot("mirror", {WorldAt + 12}, MapGrid::mirror),
        spot("graves", {WorldAt + 16}, MapGrid::graves),
        spot("keep gate", {WorldAt + 20}, MapGrid::keepGate),
        spot("postern", {WorldAt + 24}, MapGrid::postern),
        spot("trial", {WorldAt + 28}, MapGrid::trial),
        spot("cell at night", {WorldAt + 32}, MapGrid::cellAtNight),
        spot("choir", {WorldAt + 36}, MapGrid::choir),
        spot("relic hall", {}, MapGrid::relicHall),
        spot("first cell explored", {135}, ExploredMap::visited[0]),
        spot("last cell explored", {806}, ExploredMap::visited[671]),
        spot("fire", {807}, Sprite::fireBurning),
        spot("object timer", {ObjectsAt - 4}, Objects::frameCounter),
        spot("hint x", {HintAt}, Clues::hintX),
        spot("hint y", {HintAt + 4}, Clues::hintY),
        spot("hint", {HintAt + 8}, Clues::hintIndex),
        spot("controls reversed", {GameAt}, Friar::controlsReversed),
        spot("scene control", {GameAt + 1}, Novice::sceneControl),
        spot("screen lit", {GameAt + 2}, Game::screenLit),
        spot("novice flag", {GameAt + 3}, Game::noviceFlag),
        spot("camera delay", {GameAt + 4}, Game::cameraDelay),
        spot("camera hold", {GameAt + 8}, Abbot::cameraHold),
        spot("all gathered", {GameAt + 9}, Abbot::allGathered),
        spot("game over", {GameAt + 10}, Game::gameOver),
        spot("finale", {GameAt + 11}, BlindMonk::finaleCounter),
        spot("abbot's wait", {GameAt + 15}, Abbot::waitCounter),
        spot("friar's place", {GameAt + 19}, Abbot::friarPlaceStatus),
        spot("warnings", {GameAt + 23}, Librarian::warnCounter),
        spot("sprite refresh", {GameAt + 27}, Librarian::spriteRefresh),
        spot("door access", {GameAt + 31}, Game::doorAccess),
        spot("solved", {GameAt + 35}, Game::solved),
        spot("obedience", {GameAt + 36}, Game::obedience),
        spot("auto walk off", {ControlAt}, Friar::autoWalkOff),
        spot("withheld", {ControlAt + 1}, Novice::withheld),
        spot("player has control", {ControlAt + 2}, Friar::playerHasControl),
        spot("keyboard control", {ControlAt + 3}, Game::keyboardControl),
        spot("walk target", {ControlAt + 4}, Friar::walkTarget),
        spot("phrase showing", {DialogueAt}, Dialogue::phraseShowing),
        spot("phrase", {DialogueAt + 1}, Dialogue::currentPhrase),
        spot("pending sequence", {}, Story::pendingSequence),
        spot("first door n", {DoorsAt}, Doors::doors[0].orientation),
        spot("last door ah", {LastDoor + 105}, Doors::doors[16].turned),
        spot("first object n", {ObjectsAt}, Objects::objects[0].orientation),
        spot("last object ah", {LastObject + 105}, Objects::objects[17].turned),
        spot("friar n", {CharactersAt}, friar().orientation),
        spot("hen ah", {LastCharacter + 105}, character(Who::Hen).turned),
    };
    std::ranges::move(recordSpots("glazier", recordOf(Who::Glazier), character(Who::Glazier)),
                      std::back_inserter(spots));

    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        const Bytes before = SaveSlots::slotImage();
        const int32_t value = spot.change();
        const Bytes after = SaveSlots::slotImage();
        // Flipped back before the first assertion, so that neither a failure nor the next spot
        // finds the field changed.
        spot.change();
        ASSERT_EQ(after.length, SaveSlots::SlotLength);

        std::vector<int32_t> changed, expected;
        // Comparing the whole image also finds a field that spills into its neighbour's bytes, not
        // just one that misses its own.
        for (int32_t i = 0; i < after.length; ++i) {
            if (after[i] != before[i]) changed.push_back(i);
        }
        for (const int32_t offset : spot.offsets) {
            // As every bit was flipped, every byte must differ: the day, at 16, has to give 16,
            // 17, 18 and 19.
            for (int32_t i = 0; i < spot.width; ++i) expected.push_back(offset + i);
            EXPECT_EQ(spot.width == 4 ? intAt(after, offset) : after[offset], value);
        }
        EXPECT_EQ(changed, expected);
    }
}

TEST_F(Slots, EveryHourOfTheWeekLoadsAndSavesToTheSameBytes) {
    Story::setEventFlag(Flag::FoundQuillard);
    Story::setEventFlag(Flag::FoundAssistant);
    while (!Clock::is(7, Hour::Prime)) {
        SCOPED_TRACE(Clock::hourOfWeek());
        Clock::advanceHour();
        // Waits for the events of the new hour, for a finished step and for a view that has been
        // placed, so that the snapshot is not taken halfway through a change of hour.
        ASSERT_TRUE(runUntil(
            [] { return Clock::lastHourHandled == Clock::hour && Game::stepDone && Game::viewOriginX > 0; }));
        frames(400);
        const Bytes saved = SaveSlots::slotImage();
        saveAndLoad();
        // The bytes from before the save are compared with those after the load, so nothing that a
        // slot holds may be changed by loading.
        ASSERT_TRUE(SaveSlots::slotImage() == saved);
        // The relic hall has no bytes in a slot; the load must open it by the day, from day 6 on.
        ASSERT_EQ(MapGrid::relicHall == RelicHallState::Open, Clock::day >= 6);
    }
}

TEST_F(Slots, ARestartLeavesTheLastHolderOfWhatNobodyHoldsInTheSlot) {
    constexpr int32_t Held = 96, Holder = 97;
    // The abbot took the book, and the glazier Brunolt's key.
    for (const auto& [item, who] :
         {std::pair(Item::Book, Who::Abbot), std::pair(Item::BrunoltsKey, Who::Glazier)}) {
        Objects::object(item).held = true;
        Objects::object(item).holder = static_cast<int8_t>(numberOf(who));
    }
    Game::newGameRequested = true;
    startRequestedGame();

    const Bytes image = SaveSlots::slotImage();
    EXPECT_EQ(image[recordOf(Item::Book) + Held], 0);
    // Nobody holds the book now, as the byte before says, but the abbot's number remains; held has
    // to be looked at first.
    EXPECT_EQ(image[recordOf(Item::Book) + Holder], numberOf(Who::Abbot));
    EXPECT_EQ(image[recordOf(Item::BrunoltsKey) + Held], 1);
    // The key begins the game in Brunolt's hands, so here the glazier's number is overwritten.
    EXPECT_EQ(image[recordOf(Item::BrunoltsKey) + Holder], numberOf(Who::Brunolt));
}

TEST_F(Slots, ASaveTouchesOnlyItsOwnSlot) {
    PauseMenu::chosenSlot = 6;
    ASSERT_TRUE(SaveSlots::saveGame());
    const Bytes store = *SaveSlots::store;
    constexpr int32_t Length = SaveSlots::SlotLength;
    EXPECT_EQ(store.length, 7 * Length);
    // Slot 6 is the last of seven; the six before it, which were not saved, are filled with zeros.
    EXPECT_EQ(std::count(&store[0], &store[6 * Length], 0), 6 * Length);
    for (const int32_t slot : {-1, 7}) {
        PauseMenu::chosenSlot = slot;
        EXPECT_FALSE(SaveSlots::saveGame());
    }
    EXPECT_TRUE(*SaveSlots::store == store);
}

TEST_F(Slots, ABadSlotIsRefusedAndTheGameGoesOnUntouched) {
    constexpr int32_t Huge = std::numeric_limits<int32_t>::max();
    constexpr int32_t Abbot = recordOf(Who::Abbot);
    constexpr int32_t Player = recordOf(Who::Friar);
    struct Damage {
        const char* what;
        int32_t offset, value;
    };
    // Every entry is written as one int. For the holder, a field of one byte, the offset starts
    // three earlier: writing 17 at 94 puts the 17 at 97 with zeros before it, and 17 is one more
    // than the last character's number. The door is refused for standing at x 98, because its own
    // place is at 97.
    constexpr Damage Damages[] = {
        {"oil about to overflow", 0, Huge},
        {"day 0", 16, 0},
        {"day 8", 16, 8},
        {"hour", 20, 7},
        {"followed", 26, 17},
        {"chosen", 30, -1},
        {"jar", WorldAt, 3},
        {"workshop", WorldAt + 4, 6},
        {"door's orientation", DoorsAt, 4},
        {"door moved", DoorsAt + 4, 98},
        {"poison about to overflow", ObjectsAt - 4, Huge},
        {"object off the map", recordOf(Item::Book) + 8, 224},
        {"holder", recordOf(Item::Book) + 94, 17},
        {"hint", HintAt + 8, Huge},
        {"camera delay", GameAt + 4, Huge},
        {"obedience", GameAt + 36, -Huge},
        {"friar in no room", Player + 4, 8},
        {"friar dying in a game that goes on", Player + 20, 1},
        {"orientation", Abbot, -1},
        {"x", Abbot + 4, 256},
        {"height without a floor", Abbot + 12, 24},
        {"sprite row", Abbot + 16, Huge},
        {"phase", Abbot + 24, 8},
        {"sprite offset", Abbot + 32, Huge},
        {"occupancy", Abbot + 40, 0x80},
        {"place", Abbot + 69, 14},
        {"character as destination", Abbot + 69, 1017},
        {"saved destination", Abbot + 73, 1103},
        {"route position", Abbot + 90, -2},
        {"walk target", ControlAt + 4, 20},
        {"phrase", DialogueAt + 1, 164},
    };
    ASSERT_TRUE(SaveSlots::saveGame());
    const Bytes sound = *SaveSlots::store;
    // The running game is made to differ from the sound slot, so that even a partial load would
    // show in its image.
    setHour(3, Hour::None);
    const Bytes inProgress = SaveSlots::slotImage();
    const auto expectRefusal = [&](const char* what) {
        EXPECT_THAT(errorsDuring(load), testing::StartsWith("[ERROR GRAVE] ")) << what;
        // A refusal has to come before the first value is taken over: one field loaded too early
        // would change this image.
        EXPECT_TRUE(SaveSlots::slotImage() == inProgress) << what;
    };

    for (const Damage& damage : Damages) {
        *SaveSlots::store = sound;
        // The store is sound again before each round, so the refusal is due to this one entry.
        setInt(*SaveSlots::store, damage.offset, damage.value);
        expectRefusal(damage.what);
    }
    *SaveSlots::store = Bytes(std::span(sound.begin(), sound.end() - 1));
    expectRefusal("a short file");
    SaveSlots::store.reset();
    expectRefusal("no file");
}

TEST_F(Slots, ACharacterOnADetourIsSavedWithHisRealDestination) {
    Entity& abbot = character(Who::Abbot);
    abbot.savedDestination = 5;
    abbot.destination = 9;
    EXPECT_EQ(intAt(SaveSlots::slotImage(), recordOf(Who::Abbot) + 69), 9);
    // While the countdown runs, 9 is just the stop on the detour, and the slot gets the 5 that he
    // was really bound for.
    abbot.detourCountdown = 2;
    EXPECT_EQ(intAt(SaveSlots::slotImage(), recordOf(Who::Abbot) + 69), 5);
    EXPECT_EQ(abbot.destination, 9);
}

TEST_F(Slots, AGameSavedAtTheWellStillGetsItsWater) {
    friar().carried = Item::Bottle;
    interruptSceneAt({North, 136, 171, 2});
    EXPECT_EQ(friar().carried, Item::Water);
}

TEST_F(Slots, AGameSavedDuringTheTalkOfLoveStillReachesTheMorning) {
    setHour(4, Hour::Night);
    Story::setEventFlag(Flag::EnteredKitchenByNight);
    // The slot has no bytes for Story::pendingSequence, so the load has to tell from the rest that
    // this scene was under way.
    interruptSceneAt({East, 164, 27, 2});
    // The talk ends by turning the night into Prime; a load that merely gave the friar back would
    // leave the hour at Night.
    EXPECT_TRUE(runUntil([] { return Clock::hour == Hour::Prime; }, 10));
}

TEST_F(Slots, AGameSavedDuringTheMelodyGivesTheFriarBack) {
    interruptSceneAt({North, 88, 100, 0});
}

TEST_F(Slots, AnotherSceneAtTheBedIsNotTakenForTheTalkOfLove) {
    // Place, hour and flag are those of the talk, but on day 5 instead of 4, and control is gone
    // here as well.
    setHour(5, Hour::Night);
    Story::setEventFlag(Flag::EnteredKitchenByNight);
    put(Who::Friar, {East, 164, 27, 2});
    Story::zoneFired = true;
    Friar::takeControlFromPlayer();
    saveAndLoad();
    EXPECT_EQ(Story::pendingSequence, Story::NoSequence);
}

TEST_F(Slots, AVillagerWhoWasAwayComesBackInTheMorning) {
    setHour(3, Hour::Night);
    put(Who::Villager, {South, 143, 207, 0});
    ASSERT_TRUE(runUntil([] { return character(Who::Villager).x == 0; }, 100));
    // No step runs between the change of hour and the save, so bringing him back is left to the
    // loaded game.
    Clock::advanceHour();
    saveAndLoad();
    EXPECT_TRUE(runUntil([] { return character(Who::Villager).y > 200; }, 500));
}

TEST_F(Slots, ALampSavedWithItsLastDropBurntGoesOut) {
    setHour(4, Hour::Night);
    put(Who::Friar, {West, 72, 36, 24});
    put(Who::Novice, {West, 74, 36, 24});
    novice().carried = Item::Lamp;
    Clock::lampOil = Clock::OilWhenOut;
    // The slot keeps the oil but not lampState, so after the load Out has to follow from the oil
    // alone.
    Clock::lampState = LampState::Out;
    saveAndLoad();
    EXPECT_TRUE(runUntil([] { return phraseOnShow() == Phrase::LampIsOut; }, 20));
}

TEST_F(Slots, AnHourSavedBeforeItsEventsGetsThemAfterTheLoad) {
    setHour(4, Hour::Night);
    // No step runs between this and the save, so the slot holds the new hour with lastHourHandled
    // still at the old one. The load has to leave the two different, or the new hour would pass
    // for one already handled.
    Clock::advanceHour();
    saveAndLoad();
    steps(2);
    EXPECT_EQ(MapGrid::baths, BathsState::WithBody);
}

TEST_F(Slots, ASectionThatFailsIsPrintedAsItsOwnerSaysAndTheNextStillRuns) {
    // A slot cut short makes the section of the cut fail, and each later one that still has its turn.
    constexpr int32_t FireAt = 807, CounterAt = ObjectsAt - 4;
    struct Cut {
        const char* where;
        int32_t at;
        // Counts messages, not failed sections, because records fail in silence: a cut in the
        // objects' counter prints for the objects, the second events and the hint, one in the
        // first object for the last two alone.
        int32_t printed;
    };
    constexpr Cut Cuts[] = {
        // Clock, camera, progress, events, world, explored map, fire, objects, events again, hint; the doors'
        // records end silently, and the game flags end the load.
        {"in the clock", 1, 10},
        {"in the doors", DoorsAt + 1, 3},
        {"in the objects' counter", CounterAt + 1, 3},
        {"in the first object", ObjectsAt + 1, 2},
        {"in the game flags", GameAt + 1, 0},
        {"in the first character", CharactersAt + 1, 0},
        {"in the player's control", ControlAt + 1, 0},
        {"in the dialogue", DialogueAt + 1, 1},
    };
    Sprite::fireBurning = true;
    Friar::walkTarget = 19;
    const Bytes image = SaveSlots::slotImage();

    for (const Cut& cut : Cuts) {
        SCOPED_TRACE(cut.where);
        // Room for all slots at the shortened length; the chosen slot 0 is the one filled.
        SaveSlots::store = std::make_unique<Bytes>(SaveSlots::SlotCount * cut.at);
        std::copy(&image[0], &image[cut.at], SaveSlots::store->data());
        // Cleared after the image was taken, so values that come back must have been read from it.
        Sprite::fireBurning = false;
        Friar::walkTarget = 0;

        // Called directly, because load refuses a short file before any section is read.
        const std::string errors = errorsDuring(SlotReader::loadGame);
        int32_t printed = 0;
        for (size_t at = 0; (at = errors.find("Excepcion: ", at)) != std::string::npos; ++at) ++printed;
        EXPECT_EQ(printed, cut.printed) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), printed) << errors;
        EXPECT_EQ(Sprite::fireBurning, cut.at > FireAt);
        // The walk target takes the last four bytes before the dialogue, 6437 to 6440, so it is
        // read just when the cut comes at 6441 or later.
        EXPECT_EQ(Friar::walkTarget, cut.at >= DialogueAt ? 19 : 0);
    }
    // The store outlives the test, and the next one must not find it shortened.
    SaveSlots::store.reset();
}

}  // namespace
