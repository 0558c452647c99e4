#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/story/flags.h"
#include "playthrough/bot/hands.h"
#include "playthrough/bot/legs.h"

using Condition = std::function<bool()>;

/// What sets one player apart from another.
struct Habits {
    bool directional = false;  ///< The control mode.
    bool skipsSpeech = true;   ///< Where the game lets him.
    bool curious = false;      ///< Goes out of his way for everything that counts towards the score.
    bool mindsFines = true;    ///< Is stranded by the first one.
    Items overlooks{};         ///< Leaves these where they lie.
};

/// Someone who plays the game that has been started. He sees all of its state, but touches only the keys.
///
/// An errand first looks whether it is done already, so a script of errands can be entered at any saved game.
/// All errands end with their hour. One that takes too long throws `Stranded`.
class Player {
public:
    explicit Player(const Habits& his = {}) : habits(his) {}

    Habits habits;
    Hands hands;
    /// Called between two steps of the world, when it is safe to use the menu.
    std::function<void()> onStep;

    // Round the game.
    /// From the start of the program to the friar at the gate.
    void sitThroughOpening();
    /// From the solved game to the intro.
    void sitThroughEnding();
    /// From a lost game to the next one.
    void leaveScoreScreen();
    void save(int32_t slot);
    void load(int32_t slot);
    /// Ends the process.
    [[noreturn]] void quit();

    /// Runs the errands of the present hour and waits for the next, or for the end of the game.
    void spendHour(const std::function<void(Player&)>& errands);
    static bool isPlaying();

    // Errands.
    void waitUntil(const Condition& done);
    void goTo(const Place& place);
    void standAt(const Place& place, const Condition& done);
    void follow(Who leader, const Condition& done);
    /// Goes up to someone whenever he stands still.
    void meet(Who who, const Condition& done);
    /// The same, but waits near a place on his round until he comes by.
    void waylay(Who who, const Place& haunt, const Condition& done);
    void take(Item item);
    void haveNoviceTake(Item item);
    void holdKeys(std::initializer_list<Key::Code> keys, const Condition& done);
    /// An errand of any other kind: `act` sets the keys for each step in which the player has control.
    void run(const std::string& errand, const Condition& done, const std::function<void(Legs&)>& act);

private:
    void step();
    void watchScene();
    void tapSpaceUntil(const Condition& done, int32_t passesPerTap, const std::string& what);
    void openMenu();
    void choose(int32_t line);
    void chooseControl();

    Legs legs{hands};
    int32_t hour = 0;
};

// Conditions.
Condition never();
Condition known(Flag flag);
Condition carrying(Item item);
