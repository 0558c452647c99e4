#pragma once

#include <cstdint>
#include <vector>

#include "native/platform.h"

/// The platform of the tests: no window, no sound device, and a clock that only sleeping moves. Input is
/// given straight to the dispatchers of native/input.h, and the picture is read from `screenImage`.
namespace Headless {

/// What the program has done with the platform since `initPlatform`.
struct State {
    bool open = false;
    bool fullscreen = false;
    uint64_t clock = 0;  ///< Milliseconds. A test adds to it to make something take time.
    int32_t framesPresented = 0;
    int32_t shutdowns = 0;
    bool cursorsBuilt = false;
    int32_t cursorShape = ArrowCursor;
};
extern State state;

/// While false, the audio device cannot be opened.
extern bool audioAvailable;

/// Plays the device's part, from any thread: the next `frames` frames of the mix, as interleaved stereo.
/// Silence while the device is closed.
std::vector<int16_t> pullAudio(int32_t frames);

}  // namespace Headless
