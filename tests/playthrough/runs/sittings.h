#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "playthrough/bot/player.h"
#include "support/scratch_folder.h"

/// Lets the bot play in processes of their own, which share nothing but the folder with the save file.
class Sittings : public testing::Test {
protected:
    Sittings();

    /// Starts the program with these arguments, sits through the opening and hands over to `play`. Fails if
    /// the bot is stranded, or if anything at all is written to standard error.
    void sit(std::vector<std::string> arguments, const Habits& habits,
             const std::function<void(Player&)>& play);

    ScratchFolder folder;
};

/// In a sitting, where a failed expectation would go unseen: strands the bot unless `holds`.
void insist(bool holds, const std::string& complaint);
