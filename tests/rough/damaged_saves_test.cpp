/*
 * Spoils save files and demands that the game either refuses them or plays on. Each test hands
 * tryThem() a way to spoil a file; tryThem() starts the game for each trial and, file by file,
 * makes a sound one, has it spoilt and passes it to loadAndPlay(). The choices are drawn from the
 * trial's Dice, so a draw added or moved changes what every later draw of that trial does.
 */
#include <limits>
#include <vector>

#include "game/story/dialogue.h"
#include "game/story/progress.h"
#include "game/story/story.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "game/world/slot_fields.h"
#include "playthrough/bot/save_file.h"
#include "presentation/overlays/clues.h"
#include "rough/damage.h"
#include "rough/monkey.h"
#include "rough/slots.h"
#include "rough/trials.h"

namespace {

/// Mostly one that could be true, since the others are easily refused.
int32_t valueInPlaceOf(int32_t value, Dice& dice) {
    using Limits = std::numeric_limits<int32_t>;
    constexpr int32_t Edges[] = {-1,   127,  128,  255,     256,           1000,         1016,
                                 1100, 1102, 8192, 1 << 30, Limits::min(), Limits::max()};
    switch (dice.below(6)) {
    case 0: return dice.oneOf(Edges);
    // The shift binds tighter than the ^, so this flips one bit of the 32.
    case 1: return value ^ 1 << dice.below(32);
    // Added in 64 bits, so that a value at the edge does not overflow: the greatest int32_t plus 1
    // wraps to the least.
    case 2: return static_cast<int32_t>(int64_t{value} + dice.between(-16, 16));
    case 3: return dice.below(34);
    case 4: return dice.below(8);
    // Turns 0 into 1 and anything else into 0.
    default: return value == 0;
    }
}

// The fields can differ in type, so a number cannot pick one from the tuple at run time. Instead
// forge() is called on each in turn and counts: with 1 chosen, it passes over field 0, changes
// field 1 and passes over the rest.
template <typename... Fields>
void forgeOneOf(const std::tuple<Fields&...>& fields, Dice& dice) {
    const int32_t chosen = dice.below(sizeof...(Fields));
    int32_t index = 0;
    const auto forge = [&](auto& field) {
        if (index++ != chosen) return;
        storeField(field, valueInPlaceOf(fieldValue(field), dice));
        // Read back from the field, since a narrow one may not hold the whole value.
        std::printf("field %d is %d\n", chosen, fieldValue(field));
    };
    std::apply([&](auto&... field) { (forge(field), ...); }, fields);
}

void forgeField(Dice& dice) {
    const auto forgeEntity = [&](Entity& entity) {
        std::printf("entity %d: ", entity.id);
        forgeOneOf(entity.savedFields(), dice);
    };
    // Numbers 15 to 19 fall to the default, so a quarter of the draws forge some field of a
    // character.
    const int32_t section = dice.below(20);
    std::printf("section %d: ", section);
    switch (section) {
    case 0: return forgeOneOf(Clock::savedFields(), dice);
    case 1: return forgeOneOf(std::tie(Clock::day, Clock::hour), dice);
    case 2: return forgeOneOf(Camera::savedFields(), dice);
    // std::tie makes a tuple of a single flag, the form that forgeOneOf() takes.
    case 3: return forgeOneOf(std::tie(dice.oneOf(Story::eventFlags)), dice);
    case 4: return forgeOneOf(std::tuple_cat(Story::savedZoneFields(), Dialogue::savedFields()), dice);
    case 5: return forgeOneOf(MapGrid::savedFields(), dice);
    case 6: return forgeOneOf(gameAndScriptFields(), dice);
    case 7: return forgeOneOf(playerControlFields(), dice);
    case 8:
        return forgeOneOf(std::tie(Progress::progressBits, Sprite::fireBurning, Objects::frameCounter,
                                   Clues::hintX, Clues::hintY, Clues::hintIndex),
                          dice);
    case 9: return forgeEntity(dice.oneOf(Doors::doors));
    case 10: return forgeEntity(dice.oneOf(Objects::objects));
    case 11:
    case 12: return forgeEntity(friar());
    case 13: return forgeEntity(novice());
    case 14: return forgeOneOf(std::tie(dice.oneOf(Game::characters).state), dice);
    default: return forgeEntity(dice.oneOf(Game::characters));
    }
}

class DamagedSaves : public Trials {
protected:
    static constexpr int32_t LastSlot = SaveSlots::SlotCount - 1;

    /// In each trial `spoil` is given the same sound save file, time after time.
    void tryThem(Count count, const std::function<void(std::string& file, Dice&)>& spoil) {
        constexpr int32_t FilesEach = 25;
        constexpr int32_t HoursApart = 8;
        for (const int32_t trial : myTrials(count)) {
            attempt(trial, Tolerating::Complaints, [&](Dice& dice) {
                demand(start(trial), "no start");
                Monkey(dice, Monkey::Faithful).returnToPlay();
                for (int32_t number = 0; number < FilesEach; ++number) {
                    std::printf("file %d\n", number);
                    std::string file = saveNumber(trial * HoursApart);
                    spoil(file, dice);
                    loadAndPlay(file, dice);
                }
            });
        }
    }

private:
    void loadAndPlay(const std::string& file, Dice& dice) {
        constexpr int32_t Frames = 150;
        folder.write(SaveFileName, file);
        const bool whole = file.size() == SaveFile::Length;
        const bool accepted = whole && isAccepted(slotIn(file, 0));
        tally(accepted ? "files played on" : "files refused");

        Monkey monkey(dice, Monkey::Faithful);
        monkey.load(0);
        monkey.save(LastSlot);
        // What was in the file is still there, or else has been put aside.
        const std::string aside = SaveFileName + std::string(".bad1");
        // The monkey has just saved to the last slot, so of a whole file only the slots before it
        // are compared. A file of another length must have been put aside in full.
        const size_t others = whole ? LastSlot * SaveSlots::SlotLength : file.size();
        demand(folder.read(whole ? SaveFileName : aside).starts_with(file.substr(0, others)), "lost a slot");
        demand(slotIn(folder.read(SaveFileName), LastSlot) == presentSlot(), "could not save");
        // Otherwise the next file's check could find this one's remains.
        std::filesystem::remove(folder.path(aside));
        if (accepted) monkey.playFor(Frames);
    }
};

TEST_P(DamagedSaves, BytesAtRandom) {
    tryThem({.usual = 3, .full = 42}, [](std::string& file, Dice& dice) {
        const int32_t cut = dice.below(SaveSlots::SlotLength);
        switch (dice.below(12)) {
        // From nothing to one byte less than twice the length; what is added is zero bytes.
        case 0: return file.resize(dice.below(2 * file.size()));
        case 1: return damage(std::span(file).last(SaveSlots::SlotCount), dice);
        case 2:
        case 3:
            // A write that broke off, over another game.
            file.replace(0, cut, saveNumber(dice.below(100)), 0, cut);
            return;
        default: return damage(std::span(file).first(SaveSlots::SlotLength), dice);
        }
    });
}

TEST_P(DamagedSaves, FieldByField) {
    tryThem({.usual = 6, .full = 84}, [](std::string& file, Dice& dice) {
        const std::string sound = slotIn(file, 0);
        // The fields are forged in the running game, which therefore has to hold the sound slot
        // first.
        resume(sound);
        for (int32_t fields = dice.between(1, 4); fields > 0; --fields) forgeField(dice);
        file.replace(0, sound.size(), presentSlot());
        // Takes the game back to the sound state, or the next steps would start from a forged one.
        resume(sound);
    });
}

SHARE_OUT(DamagedSaves);

}  // namespace
