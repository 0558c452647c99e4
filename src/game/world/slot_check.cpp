/*
 * Reads a whole slot into temporaries, in the order of `slotSections`, and throws at the first
 * value outside its range, which `checkChosenSlot` turns into false; the running game is not
 * changed. Each check has to take exactly the bytes that its section's reader takes, judged or
 * not, because a slot has no tags and one byte too few would shift everything after it.
 * `SlotCheck` carries `gameOver` from the flags to the characters, which come later in the list.
 */
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "game/world/save_slots.h"
#include "game/world/slot_fields.h"
#include "game/world/slot_sections.h"
#include "native/frame.h"
#include "presentation/overlays/clues.h"
#include "rt/console.h"

// A slot comes from a file, and the game uses its numbers as indexes and coordinates without another look.

namespace {

/// No game lasts long enough to count this far, nor to overflow from here.
constexpr int32_t CountLimit = 1 << 30;
constexpr int32_t GreatestHeight = TopFloorBase + Game::WallHeight;

template <typename Value>
bool between(Value value, Value first, Value last) {
    return value >= first && value <= last;
}

template <typename Value>
bool upTo(Value value, Value last) {
    // `Value{}` is zero, so a negative number fails as well as one past `last`.
    return between(value, Value{}, last);
}

template <typename... Counts>
bool areCounts(Counts... counts) {
    return (upTo<int32_t>(counts, CountLimit) && ...);
}

void require(bool sound, const char* section) {
    if (!sound) throwException(JException::IllegalArgumentException, section);
}

/// Reads values like `fields`, and leaves the fields themselves alone.
template <typename... Fields>
std::tuple<Fields...> readLike(JDataInputStream& in, const std::tuple<Fields&...>& /*fields*/) {
    // The fields passed in lend only their types; the values land in this tuple, and `std::tie`
    // hands `readFields` references into it.
    std::tuple<Fields...> values;
    std::apply([&](auto&... value) { readFields(in, std::tie(value...)); }, values);
    return values;
}

Entity readRecord(JDataInputStream& in) {
    Entity record;
    readFields(in, record.savedFields());
    return record;
}

/// For the bytes of which every value is harmless.
void skip(JDataInputStream& in, int32_t count) {
    for (int32_t i = 0; i < count; ++i) in.readByte();
}

ScreenGrid::Cell cellOf(const Entity& entity) {
    // x 74 and y 185 give column 4 and row 11. A negative coordinate gives a negative line, which
    // `isRoom` turns down.
    return {gridLine(entity.x), gridLine(entity.y), Game::floorOf(entity.height)};
}

/// Those who are out of the story wait in the corner of the grid, where they may still finish a walk.
bool isInTheWings(const Entity& entity) {
    // Whoever is present has to be within 0..15; whoever is not may be as far out as -15, less
    // than one screen beyond the edge.
    const int32_t least = entity.present ? 0 : 1 - ScreenGrid::ScreenSize;
    return between(entity.x, least, ScreenGrid::ScreenSize - 1) &&
           between(entity.y, least, ScreenGrid::ScreenSize - 1) && Game::floorOf(entity.height) == 0;
}

bool isUpright(const Entity& entity) {
    return upTo(entity.orientation, South) && upTo(entity.height, GreatestHeight);
}

bool canGoTo(Who who, int32_t destination) {
    // A destination is a row of the character's own table of places, or a code from one of two
    // ranges for characters and things, so the first limit depends on who walks.
    return upTo(destination, checkedDeref(character(who).places).rowCount() - 1) ||
           between(destination, Destination::ToFriar, Destination::to(Who::Hen)) ||
           between(destination, Destination::ToBook, Destination::ToBottle);
}

bool canBeDrawn(const Entity& character) {
    constexpr int32_t LastPhase = 7;
    constexpr int32_t LastSpriteRow = 18;
    constexpr int32_t Furthest = 64;
    return upTo(character.phase, LastPhase) && upTo(character.spriteRow, LastSpriteRow) &&
           between(character.spriteOffsetX, -Furthest, Furthest) &&
           between(character.spriteOffsetY, -Furthest, Furthest);
}

bool canWalk(Who who, const Entity& character) {
    // The corner cell is no room, so the wings need a test of their own. The friar and the novice
    // are refused there.
    const bool placed =
        ScreenGrid::isRoom(cellOf(character)) || (who > Who::Novice && isInTheWings(character));
    const int32_t occupancy = who == Who::Novice ? Game::TakenByNovice : Game::TakenByCharacter;
    return placed && isUpright(character) && character.occupancy == occupancy &&
           canGoTo(who, character.destination) && canGoTo(who, character.savedDestination);
}

}  // namespace

namespace SlotChecks {

void clock(JDataInputStream& in, SlotCheck& /*slot*/) {
    const auto [oil, countdown, darkCountdown, lastHour, day, hour, earlyDays, advanceRequested] =
        readLike(in, Clock::savedFields());
    // `earlyDays` and `advanceRequested` are read to move the stream on and are not judged.
    require(between(day, 1, DayCount) && upTo(hour, Hour::Compline) && upTo(lastHour, Hour::Compline) &&
                areCounts(oil, countdown, darkCountdown),
            "reloj");
}

void camera(JDataInputStream& in, SlotCheck& /*slot*/) {
    const auto [followed, chosen] = readLike(in, Camera::savedFields());
    // The load picks the character to follow by the camera's index, so a number past the last
    // character would reach outside them.
    require(upTo(followed, Who::Hen) && upTo(chosen, Who::Hen), "camara");
}

// Every value of the progress, the explored map and the fire is harmless.
void progress(JDataInputStream& in, SlotCheck& /*slot*/) {
    in.readInt();
}

void story(JDataInputStream& in, SlotCheck& /*slot*/) {
    // The flags take one byte each and come before the zones. `slotSections` lists this section
    // twice, so both copies are checked.
    skip(in, FlagCount);
    const auto [inZone, zoneFired, dwellCounter] = readLike(in, Story::savedZoneFields());
    require(areCounts(dwellCounter), "zonas");
}

void worldState(JDataInputStream& in, SlotCheck& /*slot*/) {
    const auto [jar, workshop, baths, mirror, graves, keepGate, postern, trial, cell, choir] =
        readLike(in, MapGrid::savedFields());
    // Each bound names the highest state allowed. A state added above it has to be entered here
    // too, or slots that hold it are refused.
    require(upTo(jar, JarState::Stained) && upTo(workshop, WorkshopState::HerbalistRemoved) &&
                upTo(baths, BathsState::Drained) && upTo(mirror, MirrorState::Open) &&
                upTo(graves, GravesState::Three) && upTo(keepGate, KeepGateState::Shut) &&
                upTo(postern, PosternState::Open) && upTo(trial, TrialState::Set) &&
                upTo(cell, CellState::ByNight) && upTo(choir, ChoirState::WithBody),
            "mapa");
}

void exploredMap(JDataInputStream& in, SlotCheck& /*slot*/) {
    skip(in, ScreenGrid::CellCount);
}

void fire(JDataInputStream& in, SlotCheck& /*slot*/) {
    in.readBoolean();
}

void doors(JDataInputStream& in, SlotCheck& /*slot*/) {
    for (const Doors::Start start : Doors::startingDoors.rows()) {
        const Entity door = readRecord(in);
        // The records follow the rows of the table, and a door's position has to be its hinge
        // exactly; its orientation may be any of the four.
        require(isUpright(door) && door.position() == start.hinge, "puertas");
    }
}

void objects(JDataInputStream& in, SlotCheck& /*slot*/) {
    require(areCounts(in.readInt()), "objetos");
    for (int32_t index = 0; index < ObjectCount; ++index) {
        const Entity object = readRecord(in);
        const ScreenGrid::Cell cell = cellOf(object);
        // Some wait outside the rooms, in the corner of the grid or on the ground floor.
        const bool placed = ScreenGrid::isRoom(cell) || (ScreenGrid::contains(cell) && cell.floor == 0);
        // `holder` is checked even for a thing that nobody holds, because it keeps the number of
        // the last holder.
        require(placed && isUpright(object) && upTo(static_cast<Who>(object.holder), Who::Hen), "objetos");
    }
}

void hint(JDataInputStream& in, SlotCheck& /*slot*/) {
    constexpr int32_t LastHint = 255;
    // x and y are read ahead of the test, because `&&` would leave out a later read once an
    // earlier part had failed.
    const int32_t x = in.readInt();
    const int32_t y = in.readInt();
    require(upTo(x, PictureWidth) && upTo(y, PictureHeight) && between(in.readInt(), Clues::NoHint, LastHint),
            "pista");
}

void gameAndScripts(JDataInputStream& in, SlotCheck& slot) {
    const auto [reversed, sceneControl, lit, noviceFlag, cameraDelay, cameraHold, allGathered, gameOver,
                finaleCounter, waitCounter, placeStatus, warnCounter, spriteRefresh, doorAccess, solved,
                obedience] = readLike(in, gameAndScriptFields());
    require(areCounts(cameraDelay, finaleCounter, waitCounter, placeStatus, warnCounter, spriteRefresh) &&
                upTo(obedience, Game::FullObedience),
            "estado");
    slot.gameOver = gameOver;
}

void characters(JDataInputStream& in, SlotCheck& slot) {
    for (int32_t id = 0; id < CharacterCount; ++id) {
        const Who who{id};
        const Entity character = readRecord(in);
        // The friar has a state only while he dies.
        const int32_t stateLimit = who == Who::Friar && !slot.gameOver ? 0 : CountLimit;
        // With `stateLimit` 0 the friar's state has to be exactly 0; otherwise both signs are
        // allowed, up to the limit.
        require(canBeDrawn(character) && canWalk(who, character) &&
                    between(character.state, -stateLimit, stateLimit) &&
                    areCounts(character.mode, character.pickupCountdown, character.routeWait,
                              character.routePosition),
                "personajes");
    }
}

void playerControl(JDataInputStream& in, SlotCheck& /*slot*/) {
    const auto [autoWalkOff, withheld, hasControl, keyboardControl, walkTarget] =
        readLike(in, playerControlFields());
    require(canGoTo(Who::Friar, walkTarget), "control");
}

void dialogue(JDataInputStream& in, SlotCheck& /*slot*/) {
    const auto [showing, phrase] = readLike(in, Dialogue::savedFields());
    // The phrase has to be a valid number even when none is showing.
    require(upTo(phrase, PhraseCount - 1), "dialogo");
}

}  // namespace SlotChecks

bool SlotReader::checkChosenSlot() {
    const Bytes image = SaveSlots::chosenImage();
    JByteArrayInputStream bytes(image);
    JDataInputStream in(bytes);
    try {
        // This stands before the sections: with no store, or no such slot in it, the image is
        // empty and fails here before a byte is read. A longer image passes, and what follows the
        // last section is not looked at.
        require(image.length >= SaveSlots::SlotLength, "longitud");
        SlotCheck slot;
        for (const SlotSection& section : slotSections) section.check(in, slot);
        return true;
    } catch (const JException& exception) {
        logTagged(u"ERROR GRAVE", u"Partida guardada no valida: " + exception.message);
        return false;
    }
}
