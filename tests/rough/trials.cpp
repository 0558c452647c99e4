/*
 * Runs each trial in a forked child, so that a crash, a hang or a changed global cannot reach the
 * next one. The child sends its errors, output and figures to files in the scratch folder, and
 * attempt reads them once it has ended. Its exit status and what it wrote to the error stream
 * decide whether the trial failed.
 */
#include "rough/trials.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "native/program.h"
#include "playthrough/bot/stranded.h"
#include "rt/console.h"
#include "rt/resources.h"
#include "support/game_fixture.h"

namespace {

/// Seconds of processor time, so that a busy machine does not look like a hang.
constexpr rlim_t LongestTrial = 120;

using Figures = std::map<std::string, int64_t>;
Figures figures;

std::string wish() {
    const char* value = std::getenv("MORVEK_ROUGH");
    return value ? value : "";
}

void writeFigures(std::ostream& out) {
    for (const auto& [what, amount] : figures) out << amount << ' ' << what << '\n';
}

void addFigures(std::istringstream in) {
    int64_t amount = 0;
    // The amount comes first, so that the rest of the line can hold spaces: 3 frames of speech is
    // read as 3 and frames of speech.
    for (std::string what; in >> amount && std::getline(in >> std::ws, what);) tally(what, amount);
}

bool repeatsAnException(const std::string& errors) {
    std::istringstream in(errors);
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        // Two different exceptions pass; the same line twice does not.
        if (line.starts_with("Excepcion") && !seen.insert(line).second) return true;
    }
    return false;
}

[[noreturn]] void runAndExit(const ScratchFolder& folder, const std::function<void()>& action) {
    // The kernel sends SIGXCPU at 120 seconds and kills the process at 121.
    const rlimit time{LongestTrial, LongestTrial + 1};
    setrlimit(RLIMIT_CPU, &time);
    dup2(creat(folder.path("errors").c_str(), S_IRWXU), STDERR_FILENO);
    dup2(creat(folder.path("output").c_str(), S_IRWXU), STDOUT_FILENO);
    // A crash or the _exit in demand would lose whatever was still in a larger buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The child inherits the sums of the parent, which would otherwise be added to themselves.
    figures.clear();
    try {
        action();
    } catch (const Stranded& stranded) {
        demand(false, stranded.what());
    } catch (const JException& exception) {
        demand(false, "uncaught " + toUtf8(exception.message));
    } catch (const std::exception& exception) {
        demand(false, std::string("uncaught ") + exception.what());
    }
    std::ofstream out(folder.path("figures"));
    writeFigures(out);
    // Closed by hand, because leaving the process from here does not run the destructor.
    out.close();
    systemExit(EXIT_SUCCESS);
}

}  // namespace

Trials::Trials() {
    linkResources(folder);
    baseDir = folder.path();
    figures.clear();
}

Trials::~Trials() {
    writeFigures(std::cout);
    shutdownHook();
}

std::vector<int32_t> Trials::myTrials(Count count) {
    int32_t first = 0;
    int32_t end = wish() == "full" ? count.full : count.usual;
    if (!wish().empty() && wish() != "full") {
        // Any other wish is the number of a single trial: 17 runs trial 17 alone, in the share
        // numbered 17 % Shares.
        first = std::stoi(wish());
        end = first + 1;
    }
    std::vector<int32_t> mine;
    for (int32_t trial = first; trial < end; ++trial) {
        if (trial % Shares == GetParam()) mine.push_back(trial);
    }
    return mine;
}

std::string Trials::attempt(int32_t trial, Tolerating tolerating, const std::function<void(Dice&)>& action) {
    constexpr size_t MostShown = 5000;
    // Emptied first, so that a child which dies early does not leave the figures of the trial
    // before to be counted again.
    folder.write("figures", "");
    // Text still buffered at the fork would be written twice, by parent and by child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Dice dice(trial);
        runAndExit(folder, [&] { action(dice); });
    }
    // Stays -1 if the fork fails, which then counts as a failed trial.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    tally("trials");
    addFigures(std::istringstream(folder.read("figures")));

    std::string errors = folder.read("errors");
    // If nothing is tolerated, a single byte on the error stream is a failure.
    const bool quiet = tolerating == Tolerating::Nothing ? errors.empty() : !repeatsAnException(errors);
    if (status != 0 || !quiet) {
        const std::string output = folder.read("output");
        ADD_FAILURE() << "trial " << trial << ": "
                      << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed") << '\n'
                      << errors.substr(0, MostShown)
                      << output.substr(output.size() - std::min(output.size(), MostShown / 2));
    }
    return errors;
}

bool Trials::start(int32_t trial) {
    constexpr const char* Languages[] = {"es", "en", "it", "fr", "de", "pl"};
    const std::string seed = "-seed=" + std::to_string(trial);
    // Trial 7 speaks the second language, en, as 7 % 6 is 1.
    return startProgram({seed, "-scale=1", Languages[trial % std::size(Languages)]},
                        {initStatics, startGame});
}

void demand(bool holds, const std::string& complaint) {
    if (holds) return;
    std::cerr << complaint << '\n';
    // Leaves at once, without running destructors or flushing stdio, so it is meant for the child
    // and not for the test process.
    _exit(EXIT_FAILURE);
}

void tally(const std::string& what, int64_t amount) {
    figures[what] += amount;
}

std::string saveOfHour(int32_t day, Hour hour) {
    const std::string path =
        SUPPLIES_DIR + std::to_string(day) + "-" + std::to_string(numberOf(hour)) + ".bin";
    std::string file = contentsOf(path);
    if (file.empty()) throw std::runtime_error("no " + path + ": run the tests through ctest");
    return file;
}

std::string saveNumber(int32_t number) {
    // From the first terce to the last night.
    constexpr int32_t FirstHour = numberOf(Hour::Terce);
    // The last number leads to hour 0 of the last day. Larger numbers begin again at the first
    // Terce.
    constexpr int32_t HourCount = (DayCount - 1) * HoursPerDay + 1 - FirstHour;
    const int32_t hour = FirstHour + number % HourCount;
    return saveOfHour(hour / HoursPerDay + 1, static_cast<Hour>(hour % HoursPerDay));
}
