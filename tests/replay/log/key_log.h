#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What to tell whoever finds that the recorded game is no longer won.
constexpr const char* HowToRecord =
    "solved.keys does not win. It is typed blind, so any change to the monastery, the English words or the "
    "rules makes it stale. Record it anew with: cmake --build build/release --target record";

/// The keys of one English game, from the start of the process. As a file it is a line "seed N", and then a
/// line "PASS CODE 1|0" for each event.
struct KeyLog {
    struct Event {
        int32_t pass;  ///< Of the frame loop, counted from 0, in whose event pump it arrives.
        int32_t code;  ///< The game's key code.
        bool pressed;
    };

    int32_t seed = 0;
    std::vector<Event> events;

    /// Both throw std::runtime_error when they fail.
    static KeyLog read(const std::string& path);
    void write(const std::string& path) const;

    std::string seedOption() const { return "-seed=" + std::to_string(seed); }
};
