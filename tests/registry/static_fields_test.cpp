/*
 * Checks the registry that reaches the game's static fields by two short keys, one for the owner
 * and one for the field. The list in keys.txt says which pairs must exist and of what kind, and
 * the first test compares it with the registry in both directions. The others store numbers and
 * fetch objects through the keys, then look at the game's own variables to see that these are what
 * the keys reach.
 */
#include "registry/static_fields.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "registry/classes.h"
#include "registry/static_field.h"
#include "support/game_fixture.h"

namespace {

using Entry = std::tuple<std::string, std::string, StaticField::Kind>;

// Each line of the file gives an owner, a kind and then any number of keys. A multiset is used so
// that a key registered twice is not hidden.
std::multiset<Entry> promisedKeys() {
    const std::map<std::string, StaticField::Kind> kinds{{"int", StaticField::Int},
                                                         {"byte", StaticField::Byte},
                                                         {"boolean", StaticField::Boolean},
                                                         {"reference", StaticField::Reference}};
    std::multiset<Entry> entries;
    std::ifstream file(MORVEK_SOURCE_DIR "/tests/registry/keys.txt");
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string owner, kind;
        words >> owner >> kind;
        // The mark must stand apart from the text after it, since the whole first word is
        // compared.
        if (owner == "#") continue;
        // An unknown kind throws here, while an empty line has no keys and adds nothing.
        for (std::string key; words >> key;) entries.emplace(owner, key, kinds.at(kind));
    }
    return entries;
}

bool store(const char* owner, const char* key, int32_t value) {
    JObj* unused = nullptr;
    return accessStaticField(owner, key, unused, true, value);
}

JObj* fetch(const char* owner, const char* key) {
    JObj* out = nullptr;
    // A write of 5 is asked for on purpose: a reference must be handed out all the same, and not
    // be changed by it.
    EXPECT_TRUE(accessStaticField(owner, key, out, true, 5));
    return out;
}

using Registry = InGame;

TEST_F(Registry, EveryKeyAnswersWithItsKindAndThereAreNoOthers) {
    std::multiset<Entry> actual;
    for (const KeyedClass& keyed : keyedClasses()) {
        for (const StaticField& field : keyed.fields) actual.emplace(keyed.key, field.key, field.kind);
    }
    const std::multiset<Entry> promised = promisedKeys();
    // If the file could not be opened the list would be empty, and the loop below would pass
    // without checking anything.
    ASSERT_EQ(promised.size(), 716U);
    EXPECT_EQ(actual.size(), promised.size());

    JObj untouched;
    for (const auto& [owner, key, kind] : promised) {
        SCOPED_TRACE(owner + " " + key);
        EXPECT_EQ(actual.count({owner, key, kind}), 1U);
        JObj* out = &untouched;
        EXPECT_TRUE(accessStaticField(owner.c_str(), key.c_str(), out, false, 0));
        // The address serves as a mark that only a reference overwrites. A null reference
        // overwrites it too, and so counts as an answer.
        EXPECT_EQ(out != &untouched, kind == StaticField::Reference);
    }
}

TEST_F(Registry, NumbersAreStoredByTheirKind) {
    startPlaying();
    JObj* out = nullptr;
    // Without the request to write, the 3 is ignored and the old value stays.
    EXPECT_TRUE(accessStaticField("Morvek", "J", out, false, 3));
    EXPECT_EQ(Game::obedience, Game::FullObedience);
    EXPECT_TRUE(store("Morvek", "J", 3));
    EXPECT_EQ(Game::obedience, 3);
    // Any number but 0 is true. Cut down to a byte first, 256 would become 0 and so false.
    EXPECT_TRUE(store("ZD", "e", 256));
    EXPECT_TRUE(Clock::advanceRequested);
    // A byte keeps the low eight bits: 265 becomes 9.
    EXPECT_TRUE(store("pc.b", "g", 256 + 9));
    EXPECT_EQ(Sounds::bellsClip, 9);
}

TEST_F(Registry, ReferencesAreTheGamesOwnObjects) {
    startPlaying();
    EXPECT_EQ(fetch("k", "g"), &GermanTexts::phrases);
    // The same object is reached directly and as an element of an array, so both ways must give
    // one address.
    EXPECT_EQ(fetch("j", "bS")->getField("4"), &GermanTexts::phrases);
    EXPECT_EQ(fetch("Morvek", "x"), fetch("c", "a"));
    EXPECT_EQ(fetch("Morvek", "af")->getField("3"), &character(Who::Abbot));
    EXPECT_EQ(fetch("ZB", "a"), nullptr);

    // The x of the friar's first place.
    EXPECT_TRUE(fetch("pb.i", "l")->setField("1", 99));
    // The write through the fetched object shows up in the game's own table, so the two share
    // their data.
    EXPECT_EQ(Friar::places.row(0).x, 99);
}

TEST_F(Registry, TheStoryNamesPhrasesFlagsAndFacesThroughTheirKeys) {
    startPlaying();
    // The second phrase shown is number 4, and the last is 163.
    ASSERT_TRUE(store("j", "d", 21) && store("j", "bO", 23) && store("g", "I", 50));
    Dialogue::forceSay(Phrase::YouAreLate);
    EXPECT_EQ(Dialogue::currentPhrase, 21);
    Dialogue::forceSay(Phrase::AboutLove);
    EXPECT_EQ(Dialogue::currentPhrase, 23);
    Story::setEventFlag(Flag::NoticedMapMaterials);
    EXPECT_TRUE(Story::eventFlags[50]);

    // The faces follow the phrases: the second is the one that the novice's marker shows.
    ASSERT_TRUE(store("j", "bW", 13));
    Dialogue::forceSay(Phrase::ToChurch);
    EXPECT_EQ(Dialogue::speaker, 13);
}

TEST_F(Registry, OtherKeysNameNothing) {
    const std::pair<const char*, const char*> strangers[] = {{"i", "a"},      {"pa.a", "a"},   {"pb.d", "a"},
                                                             {"morvek", "a"}, {"Morvek", "m"}, {"j", "aQQ"},
                                                             {"", "a"},       {"j", ""}};
    // Keys must match exactly: "morvek" finds nothing, although "Morvek" is an owner.
    for (const auto& [owner, key] : strangers) EXPECT_FALSE(store(owner, key, 1)) << owner << ' ' << key;
}

}  // namespace
