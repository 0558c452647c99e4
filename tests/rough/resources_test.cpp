/*
 * Starts and tours the game again and again with something wrong in its resources. One test takes
 * each file away in turn, and expects a refusal for the vital ones and a tour for the rest. The
 * others spoil a stretch of a packed archive and then restore it, once under the whole game and
 * once under the decoders alone. Every trial runs in a child process, so its memory is gone
 * afterwards, but changes on disk have to be undone.
 */
#include <algorithm>
#include <cstdio>
#include <set>

#include "game/engine/game.h"
#include "native/audio.h"
#include "native/program.h"
#include "rough/damage.h"
#include "rough/tour.h"
#include "rough/trials.h"
#include "rt/archive.h"
#include "rt/resources.h"
#include "support/headless.h"

namespace {

// Filled in the child that attempt forks, so one trial does not see the paths of another.
std::set<std::string> pathsAskedFor;

}  // namespace

// The linker's wrap option sends each call of fopen to the wrapper, and this name to the C
// library.
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    pathsAskedFor.insert(path);
    return __real_fopen(path, mode);
}

namespace {

namespace fs = std::filesystem;

constexpr const char* Baked = MORVEK_BAKED_DIR "/res";

bool isInLanguageFolder(const std::string& name) {
    // The first slash must follow two letters: en/pergamino1 has it at 2, mapa/ at 4, and letras
    // has none.
    return name.find('/') == 2;
}

/// Of those that the game treats alike, all but one.
bool isMoreOfTheSame(const std::string& name) {
    if (isInLanguageFolder(name)) return !name.starts_with("en/");
    const std::set<std::string> oneOfEachKind{"sound/voces/vozabad.ogg",  "sound/campanas.ogg",
                                              "sound/pluma.ogg",          "sound/lluvia.ogg",
                                              "sound/bgm/tinnibulum.ogg", "sound/bgm/day1.ogg"};
    return name.starts_with("sound/") && !oneOfEachKind.contains(name);
}

/// Nothing can be played without these.
bool isVital(const std::string& name) {
    const std::set<std::string> vital{"fuente.png", "letras", "sprites.png", "tiles.png"};
    return vital.contains(name) || name.starts_with("mapa/") || name.ends_with("/pergamino1") ||
           name.ends_with("/pergamino2");
}

class Resources : public Trials {
protected:
    Resources() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Baked)) {
            if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(Baked));
        }
        // A directory is listed in no fixed order. Sorting makes a trial number mean the same file
        // in every process.
        std::ranges::sort(names);
        // The partition returns the second group, so its beginning is the count of the first.
        // Being stable, it leaves both groups sorted.
        distinct = static_cast<int32_t>(
            std::ranges::stable_partition(names, std::not_fn(isMoreOfTheSame)).begin() - names.begin());
        fs::remove(folder.path("res"));
    }

    /// False when the game refuses to start.
    static bool startAndTour(const std::string& name) {
        // A file in a language folder is asked for only if the game runs in that language, so
        // fr/pergamino1 is toured in fr.
        const std::string language = isInLanguageFolder(name) ? name.substr(0, 2) : "en";
        const bool started = startProgram({"-seed=1", "-scale=1", language}, {initStatics, startGame});
        tally(started ? "tours" : "starts refused");
        if (started) tourTheGame(name);
        return started;
    }

    /// The first `distinct` of them are of all kinds.
    std::vector<std::string> names;
    int32_t distinct = 0;
};

TEST_P(Resources, EachIsMissingInTurn) {
    fs::copy(Baked, folder.path("res"), fs::copy_options::recursive);
    // The distinct names come first, so the usual count covers one of each kind and the full count
    // goes on through the rest.
    for (const int32_t trial : myTrials({distinct, static_cast<int32_t>(names.size())})) {
        const std::string& name = names.at(trial);
        const std::string path = folder.path("res/" + name);
        SCOPED_TRACE(name);
        // Moved by the parent before the fork, and moved back once the child has ended.
        fs::rename(path, folder.path("aside"));
        const std::string errors = attempt(trial, Tolerating::Complaints, [&](Dice&) {
            // Wrong both ways: a vital file that is not missed, and another one that stops the
            // start.
            demand(startAndTour(name) != isVital(name), "wrong about whether it can start");
            // Has to be checked in the child, whose set it is. Otherwise a file that the tour
            // never reaches would pass as one that can be spared.
            demand(pathsAskedFor.contains(path), "never asked for");
        });
        fs::rename(folder.path("aside"), path);
        // An exception is how a refusal to start names the culprit.
        EXPECT_EQ(errors.find("Excepcion") != std::string::npos, isVital(name)) << errors;
        if (isVital(name)) {
            EXPECT_NE(errors.find(name), std::string::npos) << errors;
        }
    }
}

void decode(const std::string& name) {
    constexpr int32_t OneSecond = 44'100;
    const jstring path = jstringFromUtf8("res/" + name);
    if (!name.ends_with(".ogg")) {
        const std::unique_ptr<Bytes> bytes = getResourceBytes(jstringFromUtf8(name));
        // A picture that is refused is no failure here. It is just not counted.
        if (bytes && decodeImage(bytes->data(), bytes->length)) tally("pictures decoded");
    } else if (const std::unique_ptr<Music> track = Music::load(path)) {
        track->play(1);
        Headless::pullAudio(OneSecond);
        if (!name.starts_with("sound/bgm/")) Sound::load(path);
        tally("sounds decoded");
    }
}

class DamagedArchives : public Resources {
protected:
    DamagedArchives() {
        // The unharmed archive stays in memory, to restore from. Only the copy in the folder is
        // ever spoiled.
        std::ifstream(SoundPath, std::ios::binary).read(sound.data(), std::ssize(sound));
        folder.write(Archive::FileName, sound);
    }

    struct Stretch {
        size_t offset;
        size_t size;
    };

    static Archive::Entry entryOf(const std::string& name) {
        // Reads the unharmed archive, so the answer holds while the copy is spoiled. The name must
        // be in it, as the result of find is not checked.
        return *Archive::openDataFile(SoundPath).value().find("res/" + name);
    }

    /// The header, the resource's line of the table, its beginning or the whole of it.
    Stretch chooseStretch(const std::string& name, Dice& dice) const {
        constexpr size_t HeaderSize = 12;
        constexpr size_t Beginning = 64;
        const std::string entryName = "res/" + name;
        const Archive::Entry entry = entryOf(name);
        // A line begins with the length of the name in two bytes, the high one first. For
        // res/letras these are 0 and 10, and its numbers begin 12 bytes after the line does. The
        // length also keeps the search from stopping at the same text inside a longer name.
        const size_t line = sound.find(std::string{'\0', static_cast<char>(entryName.size())} + entryName);
        const size_t numbers = line + sizeof(uint16_t) + entryName.size();
        // Of sixteen draws one hits the header, one the length and name, two the numbers, three
        // the first 64 bytes and nine the whole resource.
        switch (dice.below(16)) {
        case 0: return {0, HeaderSize};
        case 1: return {line, numbers - line};
        case 2:
        case 3: return {numbers, sizeof entry};
        case 4:
        case 5:
        case 6: return {entry.offset, std::min<size_t>(entry.size, Beginning)};
        default: return {entry.offset, entry.size};
        }
    }

    void overwrite(size_t offset, const std::string& bytes) const {
        // Opening for output alone would empty the file.
        std::fstream file(folder.path(Archive::FileName), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset)) << bytes;
    }

    /// Damages the archive where it concerns this resource, or cuts it short there.
    Stretch spoil(const std::string& name, Dice& dice) const {
        const Stretch stretch = chooseStretch(name, dice);
        tally("archives");
        if (dice.oneIn(20)) {
            // The new end lies inside the stretch, so at least one byte of it is lost. The stretch
            // must not be empty.
            fs::resize_file(folder.path(Archive::FileName), stretch.offset + dice.below(stretch.size));
            // The size is larger than what is left, and substr stops at the end, so restore writes
            // back everything from the cut onwards. It also tells the caller that more than one
            // resource has suffered.
            return {stretch.offset, sound.size()};
        }
        std::string bytes = sound.substr(stretch.offset, stretch.size);
        damage(bytes, dice);
        overwrite(stretch.offset, bytes);
        return stretch;
    }

    void restore(const Stretch& stretch) const {
        overwrite(stretch.offset, sound.substr(stretch.offset, stretch.size));
    }

    // Takes the resource whose name sorts first to lie first, so that all before it is header and
    // table. The names are sorted only within their two groups, hence the search.
    size_t tableSize() const { return entryOf(*std::ranges::min_element(names)).offset; }

    static constexpr const char* SoundPath = SUPPLIES_DIR "archive.dat";
    std::string sound = std::string(fs::file_size(SoundPath), 0);
};

TEST_P(DamagedArchives, AreRefusedOrPlayed) {
    for (const int32_t trial : myTrials({.usual = 12, .full = 120})) {
        // The dice that attempt hands out exist only in the child, but the parent needs the name
        // and the stretch to restore them.
        Dice dice(trial);
        // The files that the game takes apart itself are the likeliest to mislead it.
        std::string name = names[dice.below(distinct)];
        while (trial % 2 == 0 && !isVital(name)) name = names[dice.below(distinct)];
        SCOPED_TRACE(name);
        const Stretch stretch = spoil(name, dice);
        // True only if the damage stays within the data of one resource that can be spared. A cut
        // fails the test of size, and damage to the table that of offset. In those cases the game
        // may start or refuse.
        const bool mustStart =
            !isVital(name) && stretch.size <= entryOf(name).size && stretch.offset >= tableSize();
        attempt(trial, Tolerating::Complaints,
                [&](Dice&) { demand(startAndTour(name) || !mustStart, "no start"); });
        restore(stretch);
    }
}

/// Without the game round them, there is time for many more.
TEST_P(DamagedArchives, DoNotUpsetTheDecoders) {
    constexpr int32_t ArchivesEach = 100;
    for (const int32_t trial : myTrials({.usual = 3, .full = 30})) {
        attempt(trial, Tolerating::Complaints, [&](Dice& dice) {
            initAudio();
            // Each round adds a slash to baseDir, which is the same folder under a new spelling,
            // so the archive just spoiled is opened afresh.
            for (int32_t number = 0; number < ArchivesEach; ++number) {
                const std::string& name = names[dice.below(dice.oneIn(2) ? distinct : names.size())];
                // The output is line buffered, so after a crash its last name is the one that was
                // being decoded.
                std::puts(name.c_str());
                const Stretch stretch = spoil(name, dice);
                // A folder's archive is opened only once.
                baseDir += '/';
                decode(name);
                restore(stretch);
            }
        });
    }
}

SHARE_OUT(Resources);
SHARE_OUT(DamagedArchives);

}  // namespace
