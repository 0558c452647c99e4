/*
 * Answers the host questions with POSIX calls and Linux's /proc. Ctrl-C passes through a single
 * atomic flag: the handler only sets it, and the program acts on it at its next poll.
 */
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "native/host/host.h"

namespace {

/// Any thread may take the signal, so a plain `sig_atomic_t` would not do.
std::atomic<bool> breakRaised = false;
// A signal handler may touch only atomics that are lock-free.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

std::string Host::programDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Joining an empty name adds the final separator: /opt/game/bin gives "/opt/game/".
    return error ? "./" : (program.parent_path() / "").string();
}

bool Host::startedFromDesktop() {
    return !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO) && !isatty(STDERR_FILENO);
}

std::vector<std::string> Host::iconToolTypes() {
    std::ifstream icon(programDirectory() + "MorvekTessaron.info");
    std::vector<std::string> toolTypes;
    for (std::string line; std::getline(icon, line);) {
        if (line.ends_with('\r')) line.pop_back();
        toolTypes.push_back(line);
    }
    return toolTypes;
}

void Host::watchBreakSignal() {
    struct sigaction action {};
    action.sa_handler = [](int) { breakRaised = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool Host::takeBreakSignal() {
    // Reading and clearing in one step loses no press that arrives in between.
    return breakRaised.exchange(false);
}
