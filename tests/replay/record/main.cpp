// Lets the bot win a game, and keeps its keys as solved.keys.

#include <iostream>

#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "replay/blind/replay.h"

int main() {
    KeyLog log{.seed = 1, .events = {}};
    // Only the seed is used here, for the events are yet to come.
    const EnglishGame game(log, 1);
    Player player;
    // Set before the first move, so that the keys of the opening are in the log too.
    player.hands.onKey = [&](int32_t pass, Key::Code key, bool pressed) {
        log.events.push_back({pass, key, pressed});
    };
    try {
        player.sitThroughOpening();
        playToTheEnd(player);
    } catch (const Stranded& stranded) {
        std::cerr << "nothing is recorded, for the bot " << stranded.what();
        // Returning before the write leaves an earlier solved.keys as it was.
        return EXIT_FAILURE;
    }
    log.write(MORVEK_SOLVED_KEYS);
    std::cout << "won in " << player.hands.passCount() << " passes, with " << log.events.size()
              << " key events\n";
    return EXIT_SUCCESS;
}
