/*
 * Prepares the map for the tests and helps them to name what they find. SetUp starts a game,
 * empties the stage and shows look 0; a test may then call showLook before a search of its own,
 * since the world's state is global and stays until it is changed.
 */
#include "monastery/in_monastery.h"

#include <fstream>
#include <ranges>
#include <sstream>

#include "game/world/map_grid.h"

void InMonastery::SetUp() {
    startPlaying();
    clearStage();
    friar().doorMask = Game::doorAccess = Passes::everything();
    showLook(0);
}

void InMonastery::showLook(int32_t look) {
    // Over looks 0 to 5 each pairing of the two remainders comes up once: look 5, for example,
    // gives 1 and 2.
    const int32_t ofTwo = look % 2;
    const int32_t ofThree = look % 3;
    MapGrid::workshop = WorkshopState{look};
    MapGrid::jar = JarState{ofThree};
    MapGrid::graves = GravesState{ofThree};
    MapGrid::baths = BathsState{ofThree};
    MapGrid::postern = PosternState{ofTwo};
    MapGrid::trial = TrialState{ofTwo};
    MapGrid::cellAtNight = CellState{ofTwo};
    MapGrid::choir = ChoirState{ofTwo};
    MapGrid::keepGate = ofTwo == 0 ? KeepGateState::Open : KeepGateState::Shut;
    MapGrid::relicHall = ofTwo == 0 ? RelicHallState::Open : RelicHallState::Shut;
    MapGrid::mirror = ofTwo == 0 ? MirrorState::Open : MirrorState::Shut;
    MapGrid::applyWorldState();
    for (const int32_t screen : MapGrid::positionVariantScreens) MapGrid::setScreenVariant(screen, ofThree);
}

void InMonastery::expectNone(const std::vector<std::string>& faults) {
    constexpr int32_t MostNamed = 20;
    std::string list;
    for (const std::string& fault : faults | std::views::take(MostNamed)) list += "\n  " + fault;
    // The failure gives the full count even when the list is cut to 20, and does not stop the
    // test.
    if (!faults.empty()) ADD_FAILURE() << faults.size() << " in all:" << list;
}

std::vector<Landmark> landmarks(const std::string& kind) {
    std::vector<Landmark> found;
    std::ifstream file(MORVEK_SOURCE_DIR "/content/world/landmarks.txt");
    for (std::string line; std::getline(file, line);) {
        // The added blank keeps a kind from matching a longer word that begins with it.
        if (!line.starts_with(kind + ' ')) continue;
        std::istringstream words(line.substr(kind.size()));
        Landmark& landmark = found.emplace_back();
        words >> landmark.at.x >> landmark.at.y >> landmark.at.height >> std::ws;
        std::getline(words, landmark.name);
    }
    // Without this, a test that loops over the landmarks would pass on an empty list.
    EXPECT_FALSE(found.empty()) << "no landmark is a " << kind;
    return found;
}

std::string describe(const Position& point) {
    std::ostringstream text;
    text << '(' << point.x << ", " << point.y << ", " << point.height << ") on screen "
         << ScreenGrid::numberAt(screenOf(point));
    return text.str();
}

std::string nameOf(Who who) {
    // Indexed by numberOf(who), so the names must keep the order of those numbers.
    constexpr const char* Names[] = {"friar",     "novice",     "librarian",  "abbot",       "assistant",
                                     "herbalist", "blind monk", "inquisitor", "cellarer",    "Quillard",
                                     "Brunolt",   "villager",   "girl",       "elder friar", "glazier",
                                     "soldier",   "hen"};
    return Names[numberOf(who)];
}
