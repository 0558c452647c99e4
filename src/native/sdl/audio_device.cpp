/*
 * Plays the registered mixer's output through SDL. SDL calls back on its own thread with a byte
 * buffer, which the mixer fills in host order before it is swapped to the device's format.
 */
#include <cstring>
#include <span>
#include <utility>

#include "native/platform.h"
#include "native/sdl/devices.h"

namespace {

constexpr Uint8 Channels = 2;
constexpr Uint16 BufferFrames = 2048;

SDL_AudioDeviceID device = 0;
AudioMixer registeredMixer = nullptr;

void fillDeviceBuffer(void* /*userData*/, Uint8* buffer, int length) {
    if (!registeredMixer) {
        std::memset(buffer, 0, length);
        return;
    }
    const std::span samples(reinterpret_cast<int16_t*>(buffer), length / sizeof(int16_t));
    // A full buffer of 2048 frames is 8192 bytes: 4096 samples, passed on as 2048 frames.
    registeredMixer(samples.data(), static_cast<int32_t>(samples.size() / Channels));
    // The device takes big-endian samples on every host.
    for (int16_t& sample : samples) {
        sample = static_cast<int16_t>(SDL_SwapBE16(static_cast<Uint16>(sample)));
    }
}

}  // namespace

bool openAudioDevice(int32_t frequency, AudioMixer mixer) {
    // Set before the device opens, since the callback may run as soon as it is unpaused.
    registeredMixer = mixer;
    SDL_AudioSpec format{};
    format.freq = frequency;
    format.format = AUDIO_S16MSB;
    format.channels = Channels;
    format.samples = BufferFrames;
    format.callback = fillDeviceBuffer;
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) return reportFailure("SDL_OpenAudioDevice");
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void closeAudioDevice() {
    // Clearing the handle makes a second close, and any later lock, do nothing.
    if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
}

void lockAudio() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void unlockAudio() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}
