/*
 * Drives the game with keys and mouse events drawn by dice, one frame pass at a time. playFor
 * draws a length for each whim, followWhim picks the whim, and indulge runs it until a Bored
 * thrown by afterPass, or a Leaving thrown by the exit hook, unwinds it. Several whims loop
 * without end and so may only run inside indulge. Time moves only when the hands pass a frame,
 * since afterPass counts both age and patience.
 */
#include "rough/monkey.h"

#include <algorithm>
#include <utility>

#include "game/engine/game.h"
#include "game/story/story.h"
#include "game/world/objects.h"
#include "native/frame.h"
#include "native/frame_loop.h"
#include "native/input.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "rough/trials.h"
#include "rt/console.h"
#include "support/headless.h"

namespace {

// Up stands here three times in six, so half of the arrows drawn are Up.
constexpr Key::Code Arrows[] = {Key::Up, Key::Up, Key::Up, Key::Left, Key::Right, Key::Down};
constexpr Key::Code OtherKeys[] = {Key::Space, Key::Enter, Key::Q,  Key::R,     Key::W,
                                   Key::Ctrl,  Key::Shift, Key::F1, Key::Escape};

// In frames.
constexpr int32_t ShortestWhim = 100;
constexpr int32_t LongestWhim = 1200;

/// The exit of the menu, caught at the door.
struct Leaving {};

bool worldIsUp() {
    return Player::isPlaying() && !Game::pictureShowRunning && !Game::mapViewOpen && !Game::menuOpen &&
           !Game::newGameRequested;
}

bool gameHasEnded() {
    return Game::gameOver || !Player::isPlaying();
}

// Sixteen units make one cell of the grid: an x from 96 to 111 falls in cell 6.
bool isInARoom(const Position& point) {
    return ScreenGrid::isRoom({point.x >> 4, point.y >> 4, Game::floorOf(point.height)});
}

}  // namespace

// The hook holds this, and dice is a reference, so the monkey must stay where he is and the dice
// must outlive him.
Monkey::Monkey(Dice& chance, Temper his) : dice(chance), temper(his) {
    player.hands.onPass = [this](int32_t) { afterPass(); };
}

Monkey::~Monkey() {
    // The screen may be the one-pixel spare at this moment. The real one has to be swapped back
    // before spareScreen is destroyed with him.
    setEyesOpen(true);
}

void Monkey::setEyesOpen(bool open) {
    // Swaps only when the state changes. A second swap for the same state would put the wrong
    // picture back.
    if (open == Game::game->backBuffer.suppressDrawing) std::swap(screenImage, spareScreen);
    Game::game->backBuffer.suppressDrawing = !open;
}

void Monkey::afterPass() {
    constexpr int32_t FramesPerGlance = 15;
    constexpr int32_t AudioFrames = 128;
    Headless::pullAudio(AudioFrames);
    tally("frames");
    // He looks after frames 15, 30, 45 and so on, so one pass in fifteen is painted in full.
    setEyesOpen(++age % FramesPerGlance == 0);
    if (onFrame) onFrame();
    // With a patience of 3 the third pass throws. It is 0 by then, so further passes do not throw
    // again.
    if (patience > 0 && --patience == 0) throw Bored();
}

void Monkey::playFor(int32_t frames) {
    const int32_t end = age + frames;
    // The end is looked at between whims only. Frames spent in returnToPlay or openMenu outside
    // indulge add to age but use up no patience, so he may play somewhat longer than asked.
    while (age < end && (temper == Fickle || !gameHasEnded())) {
        followWhim(std::min(end - age, dice.between(ShortestWhim, LongestWhim)));
    }
    // A whim is cut short with its keys still down.
    player.hands.releaseAll();
}

void Monkey::behaveFor(int32_t frames) {
    returnToPlay();
    player.habits.curious = dice.oneIn(2);
    player.habits.skipsSpeech = !dice.oneIn(4);
    indulge(frames, [&] { playUntil(player, never()); });
}

void Monkey::indulge(int32_t frames, const std::function<void()>& whim) {
    const auto hook = std::exchange(exitHook, [] { throw Leaving(); });
    // Must be above 0, because afterPass takes 0 for no limit and an endless whim would never come
    // back.
    patience = frames;
    try {
        whim();
    } catch (const Bored&) {
    } catch (const Leaving&) {
        tally("exits");
    }
    patience = 0;
    exitHook = hook;
}

void Monkey::followWhim(int32_t frames) {
    // The 1 added keeps this above 0 for indulge: 1200 frames give 151, and 5 give 1.
    const int32_t briefly = frames / 8 + 1;
    // Out of a hundred, 30 are errands, 12 good behaviour, 18 staggering, 12 clicking and 12
    // saving. The last 16 all go to one menu line if he is faithful; otherwise 10 go to keys and 6
    // to the menu.
    const int32_t whim = dice.below(100);
    if (whim < 30) {
        returnToPlay();
        indulge(frames, [&] { runErrand(); });
    } else if (whim < 42) {
        behaveFor(frames);
    } else if (whim < 60) {
        indulge(briefly, [&] { stagger(); });
    } else if (whim < 72) {
        indulge(briefly, [&] { clickAbout(); });
    } else if (whim < 84) {
        saveAndLoad();
    } else if (temper == Faithful) {
        openMenu();
        choose(PauseMenu::Control);
    } else if (whim < 94) {
        indulge(briefly, [&] { mashKeys(); });
    } else {
        fiddleWithMenu();
    }
}

void Monkey::mashKeys() {
    while (true) {
        auto key = dice.oneIn(2) ? dice.oneOf(Arrows) : dice.oneOf(OtherKeys);
        if (dice.oneIn(8)) key = static_cast<Key::Code>(dice.below(Key::Delete + 1));
        if (dice.oneIn(2)) player.hands.press(key);
        if (dice.oneIn(2)) player.hands.release(key);
        if (dice.oneIn(16)) player.hands.releaseAll();
        // May wait for no frame at all, so that several presses and releases fall into the same
        // one.
        wait(dice.below(3));
    }
}

void Monkey::clickAbout() {
    constexpr int32_t Beyond = 40;
    while (true) {
        const int32_t x = dice.between(-Beyond, PictureWidth + Beyond);
        const int32_t y = dice.between(-Beyond, PictureHeight + Beyond);
        const bool right = dice.oneIn(4);
        dispatchMouseMove(x, y);
        dispatchMouseButton(x, y, right, true);
        wait(dice.below(30));
        dispatchMouseButton(x, y, right, false);
        wait(dice.below(3));
    }
}

void Monkey::stagger() {
    if (temper == Faithful) returnToPlay();
    while (true) {
        if (!dice.oneIn(4)) player.hands.releaseAll();
        player.hands.press(dice.oneOf(Arrows));
        if (dice.oneIn(8)) player.hands.press(dice.oneIn(2) ? Key::Space : Key::W);
        wait(dice.between(1, 30));
    }
}

void Monkey::runErrand() {
    // A reference, unlike the copies below, so that the goal beside him can follow him as he
    // moves.
    const Entity& someone = dice.oneOf(Game::characters);
    const Position object = dice.oneOf(Objects::objects).position();
    const TriggerZone zone = Story::triggerTable.row(dice.below(Story::triggerTable.rowCount()));
    const Place hisPlace = someone.places->row(dice.below(someone.places->rowCount()));
    // A zone whose facing lies below East gets one of four directions by chance.
    const Orientation facing = zone.facing >= East ? zone.facing : turned(East, dice.below(4));

    const auto makeFor = [&](const std::function<Goal()>& goal) {
        // Bored is caught by indulge, so a place that cannot be reached simply ends the errand
        // early.
        if (!isInARoom(goal().centre) || !findFriarsWay(goal(), Avoiding::Standers)) throw Bored();
        player.run("roaming", never(), [&](Legs& legs) { legs.walk(goal()); });
    };
    player.spendHour([&](Player&) {
        switch (dice.below(6)) {
        case 0:
            return makeFor([&] {
                return Goal::at({facing, zone.centre.x, zone.centre.y, zone.centre.height});
            });
        case 1: return makeFor([&] { return Goal::at(hisPlace); });
        case 2: return makeFor([&] { return Goal::before(object); });
        case 3: return player.run("standing in the way", never(), &Legs::halt);
        default: return makeFor([&] { return Goal::beside(someone.position()); });
        }
    });
}

void Monkey::fiddleWithMenu() {
    if (dice.oneIn(3)) return load(dice.below(SaveSlots::SlotCount));
    openMenu();
    indulge(dice.between(5, 40), [&] {
        while (true) choose(dice.below(PauseMenu::currentList->length));
    });
}

void Monkey::saveAndLoad() {
    const int32_t slot = dice.below(SaveSlots::SlotCount);
    save(slot);
    if (dice.oneIn(2)) load(slot);
}

void Monkey::save(int32_t slot) {
    openMenu();
    choose(PauseMenu::Save);
    choose(slot);
}

void Monkey::load(int32_t slot) {
    openMenu();
    choose(PauseMenu::Load);
    choose(slot);
    returnToPlay();
}

void Monkey::returnToPlay() {
    constexpr int32_t LongestWayBack = 100'000;
    player.hands.releaseAll();
    // clickAbout can be interrupted between pressing and letting go.
    dispatchMouseButton(0, 0, false, false);
    for (int32_t frame = 0; !worldIsUp(); ++frame) {
        if (frame > LongestWayBack) throw Stranded("found no way back to the game");
        if (Game::mapViewOpen) {
            player.hands.tap(Key::Enter);
        } else if (!Player::isPlaying() || Game::pictureShowRunning) {
            // A picture show gets a Space on frames 0, 200, 400 and so on, other screens outside
            // play on every frame.
            if (!Game::pictureShowRunning || frame % 200 == 0) player.hands.tap(Key::Space);
        } else if (Game::menuOpen) {
            player.hands.tap(Key::Escape);
        }
        wait(1);
    }
}

void Monkey::wait(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) player.hands.pass();
}

void Monkey::openMenu() {
    // The game may end in that very step, and a Space that is still pending closes the menu again.
    do {
        // Escape closes an open menu too, so each try has to begin in the world.
        returnToPlay();
        player.hands.tap(Key::Escape);
        wait(2);
    } while (!Game::menuOpen || !Player::isPlaying());
}

void Monkey::choose(int32_t line) {
    // If the menu closes on the way, the search ends, and Space is tapped all the same.
    while (Game::menuOpen && PauseMenu::cursor != line) {
        player.hands.press(Key::Down);
        wait(1);
        player.hands.release(Key::Down);
    }
    player.hands.tap(Key::Space);
    wait(1);
}
