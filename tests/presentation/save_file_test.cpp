/*
 * Checks that the save file keeps its games through restarts, failed writes, a kill in mid-save
 * and damaged contents. The tests save and load through the menu, then compare the file byte by
 * byte with the copy that Saving took after its first save. FullDisk and OrdinaryUser bring about
 * the failures through the system's own limits and permissions, and undo them when they go out of
 * scope. The file holds the slots one after another, followed by a directory with one date byte
 * for each of the seven slots.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "game/world/save_slots.h"
#include "presentation/presenting.h"
#include "rt/resources.h"

namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

const std::string Name = "savedata.bin";
constexpr size_t SlotLength = SaveSlots::SlotLength;
constexpr size_t DirectoryAt = 45122;
constexpr size_t FileLength = 45129;

/// While it lives no file can grow to the size of a save file. `onExcess` handles the signal for trying.
class FullDisk {
public:
    FullDisk(rlim_t room, void (*onExcess)(int)) : handler(std::signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, since an ordinary process that lowers it cannot raise it
        // again.
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

/// While it lives permissions count, even when the tests are run by root.
class OrdinaryUser {
public:
    OrdinaryUser() {
        constexpr uid_t Nobody = 65534;
        // Only the effective user changes. The real one is still root, which is what lets the
        // destructor switch back.
        EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0);
    }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user), 0); }

private:
    uid_t user = geteuid();
};

TEST_F(Presenting, GamesAreSavedInAFolderOfAnyName) {
    // A character of four bytes in UTF-8, and then a lone byte that is not valid UTF-8 at all.
    const std::string beyondStrings = "\xF0\x9F\x8F\xB0 \xE9/";
    std::filesystem::create_directory(folder.path(beyondStrings));
    std::filesystem::rename(folder.path("res"), folder.path(beyondStrings + "res"));
    baseDir = folder.path(beyondStrings);
    startPlaying();
    saveInto(0);
    EXPECT_EQ(folder.read(beyondStrings + Name).size(), FileLength);

    quit();
    startPlaying();
    EXPECT_THAT(slotsShown()[0], StartsWith("DAY 1"));
}

/// Starts with a game of the second day in slot 3, and the clock at the third.
class Saving : public Presenting {
protected:
    void SetUp() override {
        startPlaying();
        setHour(2, Hour::None);
        saveInto(3);
        evening = folder.read(Name);
        // The clock moves on after the save, so a later save has a date of its own: 0x33 for day 3
        // at Sext, against the 0x24 of day 2 at None.
        setHour(3, Hour::Sext);
    }

    void setMode(const std::string& name, mode_t mode) const {
        ASSERT_EQ(chmod(folder.path(name).c_str(), mode), 0);
    }

    /// Over the saved game and into an empty slot.
    static void expectSavesToFail() {
        // Neither the game in memory nor its directory may show a save that failed: slot 3 keeps
        // 0x24 and slot 5 stays 0.
        for (const int32_t slot : {3, 5}) {
            const Bytes storeBefore = *SaveSlots::store;
            EXPECT_THAT(errorsDuring([slot] { saveInto(slot); }),
                        StartsWith("[ERROR GRAVE] Error al grabar el fichero. "));
            EXPECT_TRUE(*SaveSlots::store == storeBefore);
            EXPECT_THAT(std::vector(PauseMenu::slotDirectory.begin(), PauseMenu::slotDirectory.end()),
                        ElementsAre(0, 0, 0, 0x24, 0, 0, 0));
        }
    }

    void expectNothingChanged() const {
        EXPECT_TRUE(folder.read(Name) == evening);
        // A third entry would be a leftover of an unfinished save.
        const auto entries = std::distance(std::filesystem::directory_iterator(folder.path()), {});
        EXPECT_EQ(entries, 2) << "only the save file and the resources";
    }

    std::string evening;
};

TEST_F(Saving, WritesOneSlotAndItsDateAndOutlivesTheProgram) {
    ASSERT_EQ(evening.size(), FileLength);
    // The length is given because the text has zero bytes in it, at which a plain literal would
    // end.
    EXPECT_EQ(evening.substr(DirectoryAt), std::string("\0\0\0\x24\0\0\0", 7));
    // The first and the last byte in use both lie within slot 3, so the other slots are still
    // zeros.
    EXPECT_GE(evening.find_first_not_of('\0'), 3 * SlotLength);
    EXPECT_LT(evening.find_last_not_of('\0', DirectoryAt - 1), 4 * SlotLength);

    quit();
    startPlaying();
    // This save comes from a new run of the program, and must carry over the game already in slot
    // 3.
    saveInto(6);
    EXPECT_THAT(slotsShown(), ElementsAre("EMPTY", "EMPTY", "EMPTY", ContainsRegex("^DAY 2 +NONE"), "EMPTY",
                                          "EMPTY", ContainsRegex("^DAY 1 +TERCE")));
    choose(PauseMenu::Load);
    choose(3);
    EXPECT_TRUE(Clock::is(2, Hour::None));
}

TEST_F(Saving, AFullDiskLosesNothing) {
    // Early on, and only when the last buffer is flushed.
    for (const rlim_t room : {SlotLength, FileLength - 1}) {
        // With the signal ignored, a write beyond the limit returns an error instead of ending the
        // process.
        const FullDisk disk(room, SIG_IGN);
        expectSavesToFail();
    }
    expectNothingChanged();
}

TEST_F(Saving, AFolderThatCannotBeWrittenLosesNothing) {
    setMode("", 0555);
    // The file itself may be written by anyone, so it is the folder, where no new file can be
    // made, that stops the save.
    setMode(Name, 0666);
    {
        const OrdinaryUser user;
        expectSavesToFail();
    }
    setMode("", 0700);
    expectNothingChanged();
}

TEST_F(Saving, AFileThatCannotBeReadIsNotOverwritten) {
    setMode("", 0777);
    // The file could be replaced but not read, and a save that went ahead would lose the games in
    // its other slots.
    setMode(Name, 0222);
    {
        const OrdinaryUser user;
        expectSavesToFail();
    }
    setMode(Name, 0644);
    expectNothingChanged();
}

TEST_F(Saving, AKillInMidSaveLosesNothingAndHindersNoLaterSave) {
    const auto dieWhileSaving = [] {
        const FullDisk disk(SlotLength, [](int) { raise(SIGKILL); });
        saveInto(3);
    };
    // The save runs in a child process, so the kill leaves this one alive to look at the file and
    // save again.
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(folder.read(Name) == evening);

    saveInto(5);
    EXPECT_EQ(folder.read(Name).substr(DirectoryAt), std::string("\0\0\0\x24\0\x33\0", 7));
}

TEST_F(Saving, AFileOfTheWrongLengthShowsEmptyAndIsKeptAside) {
    const size_t lengths[] = {0, 3, 7, FileLength - 7, FileLength - 1, FileLength + 1};
    // The added "x" serves the one length that is greater than a whole file.
    const auto cutTo = [this](size_t length) { return (evening + "x").substr(0, length); };
    for (const size_t length : lengths) {
        folder.write(Name, cutTo(length));
        EXPECT_EQ(errorsDuring([] { EXPECT_THAT(slotsShown(), Each("EMPTY")); }),
                  "[ERROR GRAVE] Los datos guardados están corruptos. \n");
        EXPECT_EQ(folder.read(Name).size(), length) << "a look moves nothing";

        errorsDuring([] { saveInto(0); });
        // The new file starts from empty slots: only slot 0 has a date, and the 0x24 of slot 3 is
        // gone with the old file.
        EXPECT_EQ(folder.read(Name).substr(DirectoryAt), std::string("\x33\0\0\0\0\0\0", 7));
    }
    // Each damaged file gets the next number, so the six are kept side by side, from .bad1 to
    // .bad6.
    for (size_t i = 0; i < std::size(lengths); ++i) {
        const std::string aside = Name + ".bad" + std::to_string(i + 1);
        EXPECT_TRUE(folder.has(aside) && folder.read(aside) == cutTo(lengths[i])) << aside;
    }
}

TEST_F(Saving, ADirectoryByteThatIsNoDateHarmsNoOtherSlot) {
    // An eighth hour, day 0, day 8, the sound one, all bits, and the last date there is.
    evening.replace(DirectoryAt, 6, "\x17\x03\x80\x24\xFF\x76");
    // The day is in the high half of a date and the hour in the low half, so 0x76 is day 7 with
    // the hour numbered 6. The seventh byte stays 0.
    folder.write(Name, evening);
    EXPECT_THAT(slotsShown(), ElementsAre("EMPTY", "EMPTY", "EMPTY", StartsWith("DAY 2"), "EMPTY",
                                          StartsWith("DAY 7"), "EMPTY"));
    choose(PauseMenu::Load);
    choose(4);
    EXPECT_TRUE(Game::menuOpen);

    saveInto(6);
    // The bytes of the first six slots survive a save into the seventh, even where their dates
    // make no sense.
    EXPECT_TRUE(folder.read(Name).substr(0, 6 * SlotLength) == evening.substr(0, 6 * SlotLength));
}

}  // namespace
