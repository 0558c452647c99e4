#include "game/story/story.h"
#include "playthrough/bot/walkthrough.h"
#include "playthrough/runs/sittings.h"

using CuriousPlayer = Sittings;

TEST_F(CuriousPlayer, WinsWithEveryFlag) {
    sit({"-seed=13", "en"}, {.curious = true}, [](Player& player) {
        playToTheEnd(player);
        // Numbers 1 and 27, and those after the last flag, stand for nothing.
        for (int32_t flag = 0; flag <= numberOf(Flag::ShowedDiamond); ++flag) {
            insist(Story::eventFlags[flag] || flag == 1 || flag == 27, "missed flag " + std::to_string(flag));
        }
    });
}
