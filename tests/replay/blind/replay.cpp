/*
 * Starts the game headless and drives it from a key log, one frame pass at a time. Replay's log
 * must be read before its game is made, since the start takes the seed from it.
 */
#include "replay/blind/replay.h"

#include <stdexcept>

#include "game/engine/game.h"
#include "native/frame_loop.h"
#include "native/input.h"
#include "native/program.h"
#include "presentation/screens/intro.h"
#include "rt/resources.h"
#include "support/game_fixture.h"

namespace {

int64_t playingTime = 0;

}  // namespace

EnglishGame::EnglishGame(const KeyLog& log, int32_t scale) {
    linkResources(folder);
    baseDir = folder.path();
    if (!startProgram({log.seedOption(), "en", "-scale=" + std::to_string(scale)},
                      {initStatics, startGame})) {
        throw std::runtime_error("the game does not start");
    }
}

EnglishGame::~EnglishGame() {
    shutdownHook();
}

Replay::Replay(int32_t scale) : game(log, scale) {
    JImage::clock = milliseconds;
}

void Replay::pass() {
    // Several events can share a pass, and they go out in log order before the frame runs.
    for (; typed < log.events.size() && log.events[typed].pass <= passes; ++typed) {
        dispatchKey(log.events[typed].code, 0, log.events[typed].pressed);
    }
    runFramePass();
    ++passes;
    playingTime += Game::framePeriod;
    sawPictureShow = sawPictureShow || (Game::solved && Game::pictureShowRunning);
}

int32_t Replay::length() const {
    constexpr int32_t LastFade = 300;
    return log.events.back().pass + LastFade;
}

int64_t Replay::milliseconds() {
    return playingTime;
}

// The show is not running before it starts either, so it must have been seen as well.
bool Replay::hasWon() const {
    return sawPictureShow && !Game::pictureShowRunning && Intro::running;
}
