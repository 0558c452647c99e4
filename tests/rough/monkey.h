#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "playthrough/bot/player.h"
#include "presentation/screens/pause_menu.h"
#include "rough/dice.h"

/// Someone who does whatever comes into his head, by keys and mouse. He borrows the bot's legs, so that his
/// whims take him all over the monastery and up to everyone in it.
class Monkey {
public:
    /// `Faithful` stays with the game that he finds, though he may save it and load it again.
    enum Temper { Faithful, Fickle };

    Monkey(Dice& chance, Temper his);
    ~Monkey();

    /// Called after every frame.
    std::function<void()> onFrame;

    /// Goes from whim to whim. If faithful, he stops when the game ends.
    void playFor(int32_t frames);
    /// Plays by the book.
    void behaveFor(int32_t frames);

    /// From whichever screen is up back to the world.
    void returnToPlay();
    void save(int32_t slot);
    void load(int32_t slot);

private:
    /// Thrown out of a pass, to end whatever he is at.
    struct Bored {};

    void indulge(int32_t frames, const std::function<void()>& whim);
    void followWhim(int32_t frames);
    void afterPass();
    /// Pixels are what takes the time under the sanitizers. While his eyes are shut the game paints as ever,
    /// but into pictures that take none.
    void setEyesOpen(bool open);

    void mashKeys();
    void clickAbout();
    void stagger();
    void fiddleWithMenu();
    void saveAndLoad();
    void runErrand();

    void wait(int32_t frames);
    void openMenu();
    void choose(int32_t line);

    Dice& dice;
    Temper temper;
    Player player{{.mindsFines = false}};
    std::unique_ptr<JImage> spareScreen = std::make_unique<JImage>(1, 1, JImage::Opaque);
    int32_t age = 0;       ///< In frames.
    int32_t patience = 0;  ///< Frames until he is bored; 0 for never.
};
