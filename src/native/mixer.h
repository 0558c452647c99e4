#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "native/audio.h"
#include "native/platform.h"

/// Keeps the mixer from running for as long as it lives.
class AudioLock {
public:
    AudioLock() { lockAudio(); }
    ~AudioLock() { unlockAudio(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};

/// Sums the tracks and clips. `mix` runs on the device's thread, which holds the lock; the other operations
/// belong to the main thread and take it themselves.
class Mixer {
public:
    static Mixer& instance();

    void add(Music& track);
    void remove(Music& track);
    void start(const Sound& clip, float volume);
    void stop(const Sound& clip);

    /// Fills `output` with interleaved stereo.
    void mix(std::span<int16_t> output);

private:
    struct PlayingClip {
        const Sound* clip;
        size_t position;  ///< In samples, two a frame.
        float volume;
    };

    void addTracks();
    void addClips();

    std::vector<Music*> musicList;
    std::vector<PlayingClip> activeSounds;
    std::vector<float> mixBuffer;
};
