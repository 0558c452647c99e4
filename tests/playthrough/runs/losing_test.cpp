/*
 * Loses the game in each way listed in Downfalls and checks that it was lost for the right reason.
 * One careful game is played first and saved at the start of each hour. Each downfall then loads
 * the hour it needs, commits its folly, and has its cause checked in the step that dooms the
 * friar, then the last words, the score screen and the new game that follows. Without the first
 * game's saves none of the others can begin.
 */
#include <set>

#include "game/cast/abbot.h"
#include "game/cast/librarian.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "playthrough/bot/landmarks.h"
#include "playthrough/bot/save_file.h"
#include "playthrough/bot/walkthrough.h"
#include "playthrough/runs/sittings.h"
#include "support/game_fixture.h"

namespace {

using namespace Landmark;
using Folly = std::function<void(Player&)>;

struct Downfall {
    const char* name;
    int32_t day;  ///< Of the saved game that it starts from.
    Hour hour;
    Folly folly;
    /// Holds in the step in which the game is lost, or the abbot makes up his mind.
    Condition cause;
    Phrase lastWords;
};

std::string saveName(int32_t day, Hour hour) {
    return std::to_string(day) + "-" + std::to_string(numberOf(hour));
}

/// Does the same in every hour until the game is over.
Folly forGood(const Folly& errands) {
    // The errands are copied into the result, which outlives the argument. Only the end of the
    // game stops the loop, so a folly that never loses would not return.
    return [=](Player& player) {
        while (Player::isPlaying()) player.spendHour(errands);
    };
}

Folly stayingAt(const Place& place) {
    return forGood([=](Player& player) { player.standAt(place, never()); });
}

void lingerInScriptorium(Player& player) {
    player.habits.overlooks = Item::LibraryKey;
    playUntil(player, [] { return Clock::hour == Hour::None; });
    player.habits.overlooks = {};
    player.spendHour([](Player& self) {
        self.meet(Who::Glazier, known(Flag::AskedForLenses));
        self.haveNoviceTake(Item::LibraryKey);
    });
    stayingAt(QuillardsDesk)(player);
}

// Waits in the ossuary until the librarian is leaving, then goes back inside. The test relies on
// the order of his states, so that a later one counts too.
void slipBackIntoKeep(Player& player) {
    player.standAt(Ossuary, [] { return character(Who::Librarian).state >= Librarian::LeavingByTheOssuary; });
    player.standAt(Scullery, never());
}

// Playing on to the last day first lets the lamp burn down on the way. The case without a lamp
// ends in the same words, and only the level of the oil tells the two apart.
void burnAllTheOil(Player& player) {
    playUntil(player, [] { return Clock::day == DayCount; });
    stayingAt(LostInTheLibrary)(player);
}

void readWithBareHands(Player& player) {
    player.habits.overlooks = Item::Gloves;
    playUntil(player, never());
}

// Two downfalls share this and the same last words. The warn counter separates them: at least 800
// when the friar lingered in the scriptorium, 0 when he was caught in the keep.
bool wasReported() {
    return character(Who::Librarian).reached == Destination::ToAbbot;
}

// Being found in the abbot's cell is missing: his door opens to no key that the friar can get.
const Downfall Downfalls[] = {
    {"ignoring the cellarer", 1, Hour::Terce, stayingAt(Well), [] { return Game::obedience <= 0; },
     Phrase::Expelled},
    {"missing a meal", 1, Hour::Sext, stayingAt(Well), [] { return Abbot::waitCounter >= 400; },
     Phrase::Expelled},
    {"the keep at prime", 3, Hour::Prime, stayingAt(Graves),
     [] { return Clock::hour == Hour::Prime && isInKeep(friar().position()); }, Phrase::Expelled},
    {"the library by day", 3, Hour::None, stayingAt(InTheLibrary),
     [] { return friar().height >= LibraryHeight; }, Phrase::Expelled},
    {"the scriptorium at vespers", 3, Hour::Terce, lingerInScriptorium,
     [] { return wasReported() && Librarian::warnCounter >= 800; }, Phrase::Expelled},
    {"the keep behind its shut gate", 2, Hour::Vespers, forGood(slipBackIntoKeep),
     [] { return wasReported() && Librarian::warnCounter == 0; }, Phrase::Expelled},
    {"the church by night", 6, Hour::Night, stayingAt(Lectern), [] { return Clock::hour == Hour::Night; },
     Phrase::Expelled},
    {"the library without a lamp", 7, Hour::Night, stayingAt(LostInTheLibrary),
     [] { return Clock::lampOil == 0; }, Phrase::LostInTheDark},
    {"the lamp burnt out", 6, Hour::None, burnAllTheOil, [] { return Clock::lampOil >= Clock::OilWhenOut; },
     Phrase::LostInTheDark},
    {"the book without gloves", 6, Hour::None, readWithBareHands, carrying(Item::Book), Phrase::Poisoned},
};

/// Whether anything is written on the black of the view in a line of text that begins at `top`.
bool showsLineAt(int32_t top) {
    constexpr int32_t LineHeight = 8;
    // The rows lie one after another, so a top of 48 covers rows 48 to 55. The mask below ignores
    // the highest byte, and a pixel with nothing else set counts as black.
    const uint32_t* line = Game::game->backBuffer.pixels + top * ViewWidth;
    return std::any_of(line, line + LineHeight * ViewWidth,
                       [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

void expectScoreThenNewGame(Player& player) {
    insist(Game::endScreenShown && !Game::solved, "saw no score screen");
    // The empty line matters as much as the written one: a view filled with leftover picture would
    // pass the first test alone.
    insist(showsLineAt(48) && !showsLineAt(100), "could not read the score");
    player.leaveScoreScreen();
    insist(Clock::is(1, Hour::Terce) && !Game::gameOver && Story::countEventFlags() == 0 &&
               Game::obedience == Game::FullObedience,
           "got no new game");
}

void suffer(Player& player, const Downfall& downfall) {
    bool doomed = false;
    player.onStep = [&] {
        // Looks only at the first doomed step, since the cause may no longer hold later. Once set,
        // the flag also keeps this quiet through the score screen and the new game.
        if (doomed || !(Game::gameOver || Abbot::isInExpulsionState())) return;
        doomed = true;
        insist(downfall.cause(), "lost for another reason");
    };
    player.load(0);
    downfall.folly(player);
    insist(doomed && Dialogue::currentPhrase == numberOf(downfall.lastWords), "heard other last words");
    expectScoreThenNewGame(player);
}

using CarelessPlayer = Sittings;

TEST_F(CarelessPlayer, LosesInEveryWayAndIsShownHisScore) {
    sit({"-seed=14", "en"}, {.overlooks = {Item::Lamp, Item::Gloves}}, [&](Player& player) {
        playUntil(player, [&] {
            // The stop condition is asked at the beginning of each hour, which makes it the place
            // to save. Writing before the test gets the first hour of the last day saved as well.
            folder.write(saveName(Clock::day, Clock::hour), saveFileOfGame());
            return Clock::day == DayCount;
        });
    });
    ASSERT_FALSE(HasFailure());

    for (const Downfall& downfall : Downfalls) {
        SCOPED_TRACE(downfall.name);
        // Puts the wanted hour under the name that the game itself loads from, replacing the one
        // left by the downfall before.
        folder.write(SaveFileName, folder.read(saveName(downfall.day, downfall.hour)));
        sit({"-seed=14", "en"}, {.mindsFines = false}, [&](Player& player) { suffer(player, downfall); });
    }
}

}  // namespace
