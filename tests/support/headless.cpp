/*
 * Replaces the window, the clock and the sound device by recording calls in one shared state. No
 * device thread runs: the mixer is kept when the device opens, and called when a test pulls audio,
 * under the same mutex that lockAudio takes.
 */
#include "support/headless.h"

#include <mutex>

Headless::State Headless::state;
bool Headless::audioAvailable = true;

namespace {

using Headless::state;

std::mutex audioMutex;
AudioMixer openMixer = nullptr;

}  // namespace

std::vector<int16_t> Headless::pullAudio(int32_t frames) {
    // Two samples a frame, all zero at first, which is the silence returned when no mixer is open.
    std::vector<int16_t> samples(2 * static_cast<size_t>(frames));
    const std::lock_guard lock(audioMutex);
    if (openMixer) openMixer(samples.data(), frames);
    return samples;
}

bool initPlatform(int32_t /*width*/, int32_t /*height*/, bool fullscreen, const char* /*title*/) {
    // Starts the whole record afresh, the clock and the count of shutdowns included.
    state = {.open = true, .fullscreen = fullscreen};
    return true;
}

void shutdownPlatform() {
    closeAudioDevice();
    state.open = false;
    ++state.shutdowns;
}

void presentFrame(const uint32_t* /*pixels*/, int32_t /*width*/, int32_t /*height*/) {
    ++state.framesPresented;
}

void toggleFullscreen() {
    state.fullscreen = !state.fullscreen;
}

std::string rendererDescription() {
    return "desconocido";
}

void deliverPendingEvents() {}

std::string joystickNames() {
    return {};
}

uint64_t tickCount() {
    return state.clock;
}

void sleepMs(int32_t milliseconds) {
    // A negative time added to the unsigned clock would turn it back, so it is ignored.
    if (milliseconds > 0) state.clock += milliseconds;
}

void buildCursors(const uint32_t* /*pixels*/, int32_t /*width*/, int32_t /*height*/, int32_t /*hotX*/,
                  int32_t /*hotY*/) {
    state.cursorsBuilt = true;
}

void setCursorShape(int32_t shape) {
    state.cursorShape = shape;
}

bool openAudioDevice(int32_t /*frequency*/, AudioMixer mixer) {
    const std::lock_guard lock(audioMutex);
    if (Headless::audioAvailable) openMixer = mixer;
    return Headless::audioAvailable;
}

// Takes the mutex itself, which is not recursive, so it must not be called between lockAudio and
// unlockAudio. The same holds for shutdownPlatform, which calls it.
void closeAudioDevice() {
    const std::lock_guard lock(audioMutex);
    openMixer = nullptr;
}

void lockAudio() {
    audioMutex.lock();
}

void unlockAudio() {
    audioMutex.unlock();
}
