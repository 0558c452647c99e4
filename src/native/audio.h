#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/jstring.h"
#include "rt/object.h"

/// Frames a second of all that is mixed.
constexpr int32_t MixRate = 44100;

/// Opens the audio device unless it is open. Without one the game goes on in silence.
void initAudio();
void shutdownAudio();

/// A piece of music or an ambient loop.
class J_pc_pa_a : public JObj {
public:
    /// Plays on from where the track stands. It loops, whatever `loop` says.
    virtual void play(int32_t loop) = 0;
    /// Stops and rewinds.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual double getVolume() const = 0;
    /// 1 is the recording's own level. Ignores what is negative or not a number.
    virtual void setVolume(double volume) = 0;
};
using Track = J_pc_pa_a;

/// A short sound, which may be heard several times at once.
class J_pc_pa_b : public JObj {
public:
    virtual void play(double volume) = 0;
    /// Ends every playing of this clip.
    virtual void stop() = 0;
};
using Clip = J_pc_pa_b;

class VorbisStream;

/// An Ogg Vorbis track, decoded as it plays. It may be destroyed at any time, even while the program exits.
class Music final : public Track {
public:
    /// `path` is like "/res/sound/name.ogg". A missing file gives a message and null; a damaged one, a track
    /// that is never heard.
    static std::unique_ptr<Music> load(const jstring& path);
    static std::unique_ptr<Music> loadCopy(const jstring& path) { return load(path); }
    ~Music() override;

    void play(int32_t loop) override;
    void stop() override;
    bool isPlaying() const override { return playing; }
    double getVolume() const override { return volume; }
    void setVolume(double newVolume) override;
    /// Leaves the mix for good and frees the file and the decoder.
    void release();

private:
    friend class Mixer;
    explicit Music(std::unique_ptr<VorbisStream> opened);

    std::unique_ptr<VorbisStream> stream;  ///< Null when the file is damaged, and after `release`.
    std::atomic<bool> playing = false;
    std::atomic<double> volume = 1.0;
};

/// An Ogg Vorbis clip, decoded whole. It may be destroyed at any time, even while the program exits.
class Sound final : public Clip {
public:
    /// A missing file gives null without a message; a damaged one, a clip that never starts.
    static std::unique_ptr<Sound> load(const jstring& path);
    ~Sound() override;

    void play(double volume) override;
    void stop() override;

private:
    friend class Mixer;
    explicit Sound(std::vector<int16_t> decoded);

    std::vector<int16_t> samples;  ///< Interleaved stereo at `MixRate`.
};
