#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/story/clock.h"
#include "rough/dice.h"
#include "support/scratch_folder.h"

/// Rough handling comes in numbered trials, each in a process of its own, so that whatever it does to the
/// game is seen from outside. Every test is one of `Shares` that divide the trials between them.
///
/// MORVEK_ROUGH=full in the environment asks for the full number of trials, MORVEK_ROUGH=N for trial N alone.
class Trials : public testing::TestWithParam<int32_t> {
protected:
    /// What a trial may write to standard error.
    enum class Tolerating { Nothing, Complaints };
    struct Count {
        int32_t usual;
        int32_t full;
    };

    Trials();
    ~Trials() override;

    /// The numbers of this test's trials.
    static std::vector<int32_t> myTrials(Count count);

    /// Fails the test if the trial crashes, hangs, leaks, throws, or prints the same exception twice. Gives
    /// what it wrote to standard error.
    std::string attempt(int32_t trial, Tolerating tolerating, const std::function<void(Dice&)>& action);

    /// With a seed and a language that depend on `trial`.
    static bool start(int32_t trial);

    ScratchFolder folder;
};

constexpr int32_t Shares = 3;
#define SHARE_OUT(Suite) INSTANTIATE_TEST_SUITE_P(Rough, Suite, testing::Range(0, Shares))

/// Ends the trial as a failure unless `holds`.
void demand(bool holds, const std::string& complaint);

/// In a trial: adds to one of the figures that the test prints at its end.
void tally(const std::string& what, int64_t amount = 1);

/// A save file whose first slot holds the beginning of an hour of a won game.
std::string saveOfHour(int32_t day, Hour hour);
/// The same for the hours in their order, round and round.
std::string saveNumber(int32_t number);
