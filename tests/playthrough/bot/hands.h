#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "native/events.h"

/// The bot's only hold on the game: key events, and passes of the frame loop.
class Hands {
public:
    /// Called for each key event, with the pass in whose event pump it arrives. Passes count from 0.
    std::function<void(int32_t pass, Key::Code key, bool pressed)> onKey;
    /// Called when a pass has been painted.
    std::function<void(int32_t pass)> onPass;

    /// Presses a key unless it is down already.
    void hold(Key::Code key);
    /// Presses a key even if it is down, as a keyboard's repeat does.
    void press(Key::Code key);
    void release(Key::Code key);
    void releaseAll();
    /// Down and up again before the next pass.
    void tap(Key::Code key);
    bool holds(Key::Code key) const { return held.contains(key); }

    void pass();
    int32_t passCount() const { return passes; }

private:
    void send(Key::Code key, bool pressed);

    std::set<Key::Code> held;
    int32_t passes = 0;
};
