#pragma once

#include <cstddef>
#include <cstdint>

#include "replay/log/key_log.h"
#include "support/scratch_folder.h"

/// The English game on the headless platform, for as long as this lives. A process has only one.
class EnglishGame {
public:
    EnglishGame(const KeyLog& log, int32_t scale);
    ~EnglishGame();

private:
    ScratchFolder folder;
};

/// Types solved.keys into a game of its own, without a look at the game's state. Animations follow the sum of
/// the frame periods, so every replay shows the same pictures.
class Replay {
public:
    explicit Replay(int32_t scale);

    /// Types the keys that are due, and runs a pass of the frame loop.
    void pass();
    int32_t passCount() const { return passes; }
    /// The passes of the log, and enough after them for its last key to take effect.
    int32_t length() const;
    bool isOver() const { return passes >= length(); }
    /// The time that the passes so far would have taken a player.
    static int64_t milliseconds();

    /// Whether the solved game has led through the picture show to the intro.
    bool hasWon() const;

private:
    KeyLog log = KeyLog::read(MORVEK_SOLVED_KEYS);
    EnglishGame game;
    size_t typed = 0;
    int32_t passes = 0;
    bool sawPictureShow = false;
};
