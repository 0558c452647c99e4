/*
 * Connects music and short sounds to one shared mixer, from which the audio device draws its
 * samples through mixAudio. Music joins the mixer when constructed and is decoded as it plays,
 * while a sound is decoded at loading and joins only when played. Both leave the mixer before
 * their data is freed.
 */
#include "native/audio.h"

#include <cstdio>
#include <utility>

#include "native/mixer.h"
#include "native/platform.h"
#include "native/vorbis.h"
#include "rt/resources.h"

namespace {

bool audioOpen = false;

void mixAudio(int16_t* samples, int32_t frames) {
    // A stereo frame holds two samples, so 512 frames make a span of 1024.
    Mixer::instance().mix({samples, 2 * static_cast<size_t>(frames)});
}

std::unique_ptr<Bytes> readAudioBytes(const jstring& path) {
    return readFileBytes(resolvePath(toUtf8(path)));
}

}  // namespace

void initAudio() {
    if (audioOpen) return;
    // After a failure the flag stays false, so a later call tries the device again.
    audioOpen = openAudioDevice(MixRate, mixAudio);
    if (!audioOpen) std::fputs("audio no disponible: el juego seguira en silencio\n", stderr);
}

void shutdownAudio() {
    // Clearing the flag in the same step makes a second call do nothing.
    if (std::exchange(audioOpen, false)) closeAudioDevice();
}

std::unique_ptr<Music> Music::load(const jstring& path) {
    std::unique_ptr<Bytes> file = readAudioBytes(path);
    if (!file) {
        std::fprintf(stderr, "falta audio: %s\n", toUtf8(path).c_str());
        return nullptr;
    }
    return std::unique_ptr<Music>(new Music(VorbisStream::open(std::move(file))));
}

Music::Music(std::unique_ptr<VorbisStream> opened) : stream(std::move(opened)) {
    Mixer::instance().add(*this);
}

Music::~Music() {
    release();
}

void Music::play(int32_t /*loop*/) {
    const AudioLock lock;
    playing = true;
}

void Music::stop() {
    const AudioLock lock;
    playing = false;
    if (stream) stream->rewind();
}

void Music::setVolume(double newVolume) {
    // A comparison with NaN is false, so this one test also keeps NaN out.
    if (newVolume >= 0) volume = newVolume;
}

void Music::release() {
    // The mixer has to let go before the stream is destroyed, or it could reach a freed decoder.
    // The destructor comes through here again after an explicit release.
    Mixer::instance().remove(*this);
    playing = false;
    stream.reset();
}

std::unique_ptr<Sound> Sound::load(const jstring& path) {
    const std::unique_ptr<Bytes> file = readAudioBytes(path);
    return std::unique_ptr<Sound>(file ? new Sound(decodeClip(*file)) : nullptr);
}

Sound::Sound(std::vector<int16_t> decoded) : samples(std::move(decoded)) {}

Sound::~Sound() {
    // The samples are freed after this body, so every playing must end first.
    Sound::stop();
}

void Sound::play(double volume) {
    if (audioOpen && !samples.empty()) Mixer::instance().start(*this, static_cast<float>(volume));
}

void Sound::stop() {
    Mixer::instance().stop(*this);
}
