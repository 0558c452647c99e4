// Lets the bot play one game without a window, and tells how it went.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "game/story/story.h"
#include "native/program.h"
#include "playthrough/bot/save_file.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "rt/resources.h"
#include "support/game_fixture.h"

namespace {

// Printed to the error stream when parse meets an unknown option that starts with two dashes.
constexpr const char* Usage = R"(usage: autoplay [OPTION]... [ARGUMENT OF THE GAME]...
  --directional      steer in directional control
  --patient          skip no speech
  --curious          collect every flag
  --bear-fines       play on after a fine
  --from=FILE        begin by loading the first slot of this save file
  --saves=FOLDER     write DAY-HOUR.bin, a save file, at the start of each hour
  --screenshot=FILE  if stranded, write the picture as a PPM file
  --trace=N          describe the game every N steps
)";

// An empty path means that the option is off. The values stay text because takeValue fills them
// all alike; play turns `trace` into a number.
struct Options {
    Habits habits;
    std::string from;
    std::string saves;
    std::string screenshot;
    std::string trace = "0";
    std::vector<std::string> gameArguments{"-scale=1"};
};

// `name` includes the equals sign: "--from=a.bin" with "--from=" gives "a.bin". A repeated option
// overwrites the earlier value.
bool takeValue(std::string_view argument, std::string_view name, std::string& value) {
    if (!argument.starts_with(name)) return false;
    value = argument.substr(name.size());
    return true;
}

std::optional<Options> parse(const std::vector<std::string>& arguments) {
    Options options;
    for (const std::string& argument : arguments) {
        // Two dashes mark the bot's own options. Anything else goes to the game, so "-scale=2"
        // lands after the default "-scale=1".
        if (!argument.starts_with("--")) {
            options.gameArguments.push_back(argument);
        } else if (argument == "--directional") {
            options.habits.directional = true;
        } else if (argument == "--patient") {
            options.habits.skipsSpeech = false;
        } else if (argument == "--curious") {
            options.habits.curious = true;
        } else if (argument == "--bear-fines") {
            // Each takeValue that finds no match passes the argument to the next; only when all
            // four fail is the whole command line refused.
            options.habits.mindsFines = false;
        } else if (!takeValue(argument, "--from=", options.from) &&
                   !takeValue(argument, "--saves=", options.saves) &&
                   !takeValue(argument, "--screenshot=", options.screenshot) &&
                   !takeValue(argument, "--trace=", options.trace)) {
            return std::nullopt;
        }
    }
    return options;
}

void noteHour(const Options& options, const Player& player) {
    std::cout << "pass " << player.hands.passCount() << ": " << describeHour() << std::endl;
    if (options.saves.empty()) return;
    std::filesystem::create_directories(options.saves);
    // Day 2 and hour number 3 give "2-3.bin". Coming to the same hour again overwrites that file.
    const std::string name =
        std::to_string(Clock::day) + "-" + std::to_string(numberOf(Clock::hour)) + ".bin";
    std::ofstream(options.saves + "/" + name, std::ios::binary) << saveFileOfGame();
}

void play(const Options& options) {
    Player player(options.habits);
    // The counter lives in the lambda, hence `mutable`. With N at 50 it prints at steps 50, 100
    // and so on; 0 is tested first, so it never becomes the divisor.
    player.onStep = [every = std::stoi(options.trace), steps = 0]() mutable {
        if (every > 0 && ++steps % every == 0) std::cout << "step " << steps << ": " << describeGame();
    };
    player.sitThroughOpening();
    if (!options.from.empty()) player.load(0);
    while (Player::isPlaying()) {
        // Noted before the hour is played, so that the save file holds its start.
        noteHour(options, player);
        player.spendHour(doErrandsOfTheHour);
    }
    player.sitThroughEnding();
    std::cout << "won in " << player.hands.passCount() << " passes, with " << Story::countEventFlags()
              << " flags and obedience " << Game::obedience << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << Usage;
        return EXIT_FAILURE;
    }
    const ScratchFolder folder;
    linkResources(folder);
    baseDir = folder.path();
    // Written under the name in SaveFileName before play loads slot 0 from it.
    if (!options->from.empty()) folder.write(SaveFileName, contentsOf(options->from));
    if (!startProgram(options->gameArguments, {initStatics, startGame})) return EXIT_FAILURE;

    int status = EXIT_SUCCESS;
    try {
        play(*options);
    } catch (const Stranded& stranded) {
        std::cerr << "the bot " << stranded.what();
        if (!options->screenshot.empty()) saveScreenshot(options->screenshot);
        status = EXIT_FAILURE;
    }
    shutdownHook();
    return status;
}
