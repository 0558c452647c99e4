/*
 * Plays one whole game in many sittings, each in a process of its own, so that saving and loading
 * are tried in as many different situations as the game offers. A sitting loads save slot 2, plays
 * on until it meets an occasion not yet listed in the file "occasions", records it, saves and
 * quits. When nothing new turns up any more, the bot gets through to the end and writes "won",
 * which stops the loop in the test.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "playthrough/runs/sittings.h"
#include "presentation/overlays/clues.h"

namespace {

bool someoneAddressesFriar() {
    return std::ranges::any_of(Game::characters, [](const Entity& one) {
        return one.who() > Who::Novice && one.present && one.destination == Destination::ToFriar;
    });
}

/// What the present moment is an example of, a line each: of its hour, of the scene to which a phrase
/// belongs, and of the hour's walks, animations and fades.
std::vector<std::string> occasions() {
    const std::string hour = describeHour();
    const bool inScene = !Friar::playerHasControl || someoneAddressesFriar();
    // The newline closes each entry, so that a plain hour is not taken as known because "day 3,
    // night: walk" is, nor phrase 13 because phrase 133 is.
    std::vector<std::string> lines{hour + "\n"};
    if (inScene && Dialogue::phraseShowing) {
        lines.push_back("phrase " + std::to_string(Dialogue::currentPhrase) + "\n");
    }
    if (!Friar::playerHasControl && !friar().hasArrived()) lines.push_back(hour + ": walk\n");
    if (Clues::clueFramesLeft() > 0) lines.push_back(hour + ": animation\n");
    if (ScreenFade::isFading()) lines.push_back(hour + ": fade\n");
    if (Friar::controlsReversed) lines.push_back(hour + ": dizzy\n");
    return lines;
}

class InterruptedPlayer : public Sittings {
protected:
    /// Plays a few steps into the first occasion on which he has not quit yet, saves and quits.
    void playOneSitting(Player& player) {
        constexpr int32_t Slot = 2;
        constexpr int32_t StepsIn = 6;
        const std::string earlier = folder.read("occasions");
        int32_t steps = 0;
        // Steps count only while something is new, and the sixth such step saves. What is recorded
        // is what is new at that step, not at the first.
        player.onStep = [&] {
            std::string fresh;
            for (const std::string& line : occasions()) {
                if (earlier.find(line) == std::string::npos) fresh += line;
            }
            if (fresh.empty() || ++steps < StepsIn) return;
            // Written before the save, so that a sitting which fails in saving can still be named
            // from "latest".
            folder.write("occasions", earlier + fresh);
            folder.write("latest", fresh);
            player.save(Slot);
            player.quit();
        };
        // The first sitting finds no occasions and so has no save to load.
        if (!earlier.empty()) player.load(Slot);
        playToTheEnd(player);
        folder.write("won", "");
    }
};

TEST_F(InterruptedPlayer, WinsThoughHeQuitsInEveryHourAndEveryScene) {
    for (int32_t sitting = 0; !folder.has("won"); ++sitting) {
        sit({"-seed=" + std::to_string(sitting), "en"}, {.curious = true},
            [&](Player& player) { playOneSitting(player); });
        // Stops at the first failure, since a sitting that fails may never write "won".
        ASSERT_FALSE(HasFailure()) << "after saving in " << folder.read("latest");
    }
    for (const char* expected : {"day 3, night: walk", "day 4, none: animation", "day 4, night: dizzy",
                                 "day 6, compline", "day 7, night: fade", "phrase 133"}) {
        EXPECT_THAT(folder.read("occasions"), testing::HasSubstr(expected));
    }
}

}  // namespace
