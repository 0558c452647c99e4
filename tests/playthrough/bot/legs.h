#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "playthrough/bot/hands.h"
#include "playthrough/bot/way_finder.h"

/// Turns where the player wants to be into keys, in either control mode. Each call sets the keys for one game
/// step; the way is found anew whenever the world has made the old one useless.
class Legs {
public:
    explicit Legs(Hands& keys) : hands(keys) {}

    /// Stops `shortBy` moves before the end of the way. Stands still while there is none.
    void walk(const Goal& goal, size_t shortBy = 0);
    /// Stands still, but not in anyone's way.
    void idle();
    void halt();
    /// Sends the novice ahead, by showing him the direction of each stride.
    void sendNovice(const Goal& goal);
    void forgetWay();

private:
    void follow(const Goal& goal, size_t shortBy);
    bool needsNewWay(const Goal& goal) const;
    void beginStepAside();
    /// False when he is not stepping aside.
    bool stepAside();
    void makeRoomForNovice(const Goal& goal);

    void stride();
    void turnTowards(Orientation wanted);
    void releaseArrowsBut(std::optional<Key::Code> kept);

    Hands& hands;
    Way way;
    Stance last{};  ///< The stance from which `way` goes on.
    int32_t wayAge = 0;
    bool wentRound = false;  ///< The way avoids someone who may walk on.
    int32_t searchPause = 0;
    int32_t stepsHeldUp = 0;

    std::optional<Goal> aside;
    int32_t asideSteps = 0;
    std::minstd_rand whim;
};
