/*
 * Lets a faithful monkey loose in a saved game and then has the bot play on from whatever he
 * leaves. The trial fails if the bot is stranded before four more hours have gone by.
 */
#include "game/engine/game.h"
#include "playthrough/bot/save_file.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "rough/monkey.h"
#include "rough/slots.h"
#include "rough/trials.h"

namespace {

/// The game may be past winning, but its hours must go on ending. If they do not, it is left in the working
/// directory, for `autoplay --from`.
void handToTheBot(int32_t trial) {
    constexpr int32_t Hours = 4;
    const int32_t end = Clock::hourOfWeek() + Hours;
    // Printed before the bot begins, so that the output tells where it took over even if it never
    // returns.
    std::printf("taken over on %s", describeGame().c_str());
    Game::game->backBuffer.suppressDrawing = true;
    try {
        Player player({.mindsFines = false});
        playUntil(player, [&] { return Clock::hourOfWeek() >= end; });
    } catch (const Stranded&) {
        std::ofstream("stranded_" + std::to_string(trial) + ".bin", std::ios::binary) << saveFileOfGame();
        // Thrown on, so that the trial still fails once the save is written.
        throw;
    }
    // A game that is won may be over as well, so solved is asked first.
    tally(Game::solved ? "games won" : Game::gameOver ? "games lost" : "games going on");
}

class Stranding : public Trials {};

TEST_P(Stranding, TheStoryGoesOnAfterAMonkey) {
    for (const int32_t trial : myTrials({.usual = 3, .full = 123})) {
        attempt(trial, Tolerating::Nothing, [&](Dice& dice) {
            demand(start(trial), "no start");
            Monkey monkey(dice, Monkey::Faithful);
            monkey.returnToPlay();
            resume(slotIn(saveNumber(trial), 0));
            const int32_t began = Clock::hourOfWeek();
            monkey.behaveFor(dice.between(1, 1000));
            monkey.playFor(dice.between(1000, 6000));

            // A clock that stands earlier than it began counts as an ended game too, and the bot
            // is spared it.
            if (Game::gameOver || Clock::hourOfWeek() < began) return tally("games ended by the monkey");
            monkey.returnToPlay();
            handToTheBot(trial);
        });
    }
}

SHARE_OUT(Stranding);

}  // namespace
