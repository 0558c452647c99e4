#include "rough/monkey.h"

#include <algorithm>
#include <utility>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "playthrough/bot/save_file.h"
#include "playthrough/bot/stranded.h"
#include "rough/slots.h"
#include "rough/trials.h"

namespace {

/// Looks over the monkey's shoulder after every frame, and minds the saved games.
class Keeper {
public:
    explicit Keeper(const ScratchFolder& where) : folder(where), file(folder.read(SaveFileName)) {}

    void look() {
        if (std::exchange(page, PauseMenu::screen) != page) checkFile();
        if (Game::loadRequested && !std::exchange(loading, true)) checkLoad();
        loading = Game::loadRequested;
        if (Game::newGameRequested && !std::exchange(restarting, true) && !loading) tally("new games");
        restarting = Game::newGameRequested;
        if (!Player::isPlaying() || Game::newGameRequested || Game::menuOpen) return;

        tally("frames of day " + std::to_string(Clock::day));
        if (Dialogue::phraseShowing) tally("frames of speech");
        if (++frames % FramesPerCheck == 0 && !isAccepted(presentSlot())) {
            throw Stranded("saved a game that is refused");
        }
    }

    /// Nothing but a save may change the file, and a save only its own slot.
    void checkFile() {
        const std::string now = folder.read(SaveFileName);
        if (now == file) return;
        tally("saves");
        copyFirstSlot(saveFileOfGame(), file, PauseMenu::chosenSlot);
        demand(now == file, "the save file is not what was saved");
    }

private:
    static constexpr int32_t FramesPerCheck = 16;

    /// Every other load is made a frame early, to see what it has loaded before the world steps on.
    void checkLoad() {
        tally("loads");
        if (++loads % 2 == 0) return;
        const std::string saved = slotIn(file, PauseMenu::chosenSlot);
        resume(saved);
        const auto offset = std::ranges::mismatch(saved, presentSlot()).in1 - saved.begin();
        if (offset != std::ssize(saved)) throw Stranded("loaded another byte at " + std::to_string(offset));
    }

    const ScratchFolder& folder;
    std::string file;
    PauseMenu::Page page = PauseMenu::MainList;
    bool loading = false;
    bool restarting = false;
    int32_t frames = 0;
    int32_t loads = 0;
};

class Monkeying : public Trials {};

TEST_P(Monkeying, BreaksNothingAndLosesNoSlot) {
    constexpr int32_t FramesEach = 8200;
    constexpr int32_t HoursApart = 6;
    for (const int32_t trial : myTrials({.usual = 7, .full = 123})) {
        attempt(trial, Tolerating::Nothing, [&](Dice& dice) {
            // He begins in the first slot, and the others but one hold the hours that follow.
            std::string file;
            for (int32_t slot = 0; slot < SaveSlots::SlotCount - 1; ++slot) {
                copyFirstSlot(saveNumber((trial + slot) * HoursApart + HoursApart - 2), file, slot);
            }
            folder.write(SaveFileName, file);
            demand(start(trial), "no start");

            Keeper keeper(folder);
            Monkey monkey(dice, Monkey::Fickle);
            monkey.onFrame = [&] { keeper.look(); };
            monkey.playFor(dice.below(300));
            monkey.load(0);
            monkey.playFor(FramesEach);
            keeper.checkFile();
        });
    }
}

SHARE_OUT(Monkeying);

}  // namespace
