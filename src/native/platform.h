#pragma once

#include <cstdint>
#include <string>

// All that the program asks of the window system and the sound device. The implementation is chosen at link
// time: native/sdl/ for the game, a headless one for the tests. Every call belongs to the main thread.

/// Opens the window, whose picture is `width` x `height` pixels whatever its size, and the joysticks.
bool initPlatform(int32_t width, int32_t height, bool fullscreen, const char* title);
/// Closes all that is open, the audio device included.
void shutdownPlatform();

/// Shows one ARGB picture of the size given to `initPlatform`.
void presentFrame(const uint32_t* pixels, int32_t width, int32_t height);
void toggleFullscreen();
std::string rendererDescription();

/// Hands every pending event to the dispatchers of native/input.h.
void deliverPendingEvents();
/// The name of every joystick opened so far, separated by commas.
std::string joystickNames();

/// Milliseconds since the platform was opened.
uint64_t tickCount();
/// Returns at once unless `milliseconds` is positive.
void sleepMs(int32_t milliseconds);

/// The system's own pointer. Shapes 0 to 3 are the picture of `buildCursors` as drawn, upside down, turned
/// by half a turn, and mirrored left to right.
constexpr int32_t ArrowCursor = -1;
void buildCursors(const uint32_t* pixels, int32_t width, int32_t height, int32_t hotX, int32_t hotY);
void setCursorShape(int32_t shape);

/// Writes `frames` stereo frames in the host's byte order. Runs on the device's thread, under its lock.
using AudioMixer = void (*)(int16_t* samples, int32_t frames);
bool openAudioDevice(int32_t frequency, AudioMixer mixer);
void closeAudioDevice();
/// Keeps the mixer from running until `unlockAudio`. Both do nothing while no device is open.
void lockAudio();
void unlockAudio();
