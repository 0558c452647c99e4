/*
 * Runs a sitting as a death test: a child process starts the program, plays and exits, and the
 * parent checks its exit code and its standard error. A stranded bot still exits with success, so
 * it is the message it prints that fails the test.
 */
#include "playthrough/runs/sittings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>

#include "native/program.h"
#include "playthrough/bot/stranded.h"
#include "rt/console.h"
#include "rt/resources.h"
#include "support/game_fixture.h"

namespace {

/// In the working directory, named for the test.
std::string screenshotName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests contain a slash, which would be read as a folder:
    // "WinsWithoutAFine/3" gives "stranded_WinsWithoutAFine_3.ppm".
    std::ranges::replace(name, '/', '_');
    return "stranded_" + name + ".ppm";
}

[[noreturn]] void playAndExit(const std::vector<std::string>& arguments, const Habits& habits,
                              const std::function<void(Player&)>& play) {
    if (!startProgram(arguments, {initStatics, startGame})) systemExit(EXIT_FAILURE);
    try {
        Player player(habits);
        player.sitThroughOpening();
        play(player);
    } catch (const Stranded& stranded) {
        saveScreenshot(screenshotName());
        std::cerr << "the bot " << stranded.what() << "see " << screenshotName() << '\n';
    }
    systemExit(EXIT_SUCCESS);
}

}  // namespace

Sittings::Sittings() {
    // Done before a child starts, so that successive sittings work in the same folder.
    linkResources(folder);
    baseDir = folder.path();
}

void Sittings::sit(std::vector<std::string> arguments, const Habits& habits,
                   const std::function<void(Player&)>& play) {
    arguments.emplace_back("-scale=1");
    EXPECT_EXIT(playAndExit(arguments, habits, play), testing::ExitedWithCode(EXIT_SUCCESS),
                testing::IsEmpty());
}

void insist(bool holds, const std::string& complaint) {
    if (!holds) throw Stranded(complaint);
}
