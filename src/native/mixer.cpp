/*
 * Mixes music and sound effects into the device's buffer. The main thread edits the two lists
 * under the audio lock, and the device's thread walks them in `mix`, summing in floating point and
 * converting to 16 bits once at the end. The lists hold plain pointers, so a track or clip must be
 * taken out before it is destroyed.
 */
#include "native/mixer.h"

#include <algorithm>

#include "native/vorbis.h"

namespace {

/// Brings a 16-bit sample into -1..1.
constexpr float SampleUnit = 0x1p-15F;
constexpr float FullScale = 32767;

// A sum of 1.5 is cut to 1 and gives 32767; without the clamp the cast would overflow.
int16_t toOutputSample(float sum) {
    return static_cast<int16_t>(std::clamp(sum, -1.0F, 1.0F) * FullScale);
}

}  // namespace

Mixer& Mixer::instance() {
    // Never destroyed: statics that own tracks and clips still call it while the program exits.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

void Mixer::add(Music& track) {
    const AudioLock lock;
    musicList.push_back(&track);
}

void Mixer::remove(Music& track) {
    const AudioLock lock;
    std::erase(musicList, &track);
}

void Mixer::start(const Sound& clip, float volume) {
    const AudioLock lock;
    // Each start adds its own entry, so a clip can overlap itself; `stop` ends all of them.
    activeSounds.push_back({&clip, 0, volume});
}

void Mixer::stop(const Sound& clip) {
    const AudioLock lock;
    std::erase_if(activeSounds, [&](const PlayingClip& playing) { return playing.clip == &clip; });
}

void Mixer::mix(std::span<int16_t> output) {
    mixBuffer.assign(output.size(), 0.0F);
    addTracks();
    addClips();
    std::ranges::transform(mixBuffer, output.begin(), toOutputSample);
}

void Mixer::addTracks() {
    for (Music* track : musicList) {
        if (!track->playing || !track->stream) continue;
        // A track whose stream reports its end is marked as stopped but stays in the list.
        if (!track->stream->addTo(mixBuffer, static_cast<float>(track->getVolume()))) track->playing = false;
    }
}

void Mixer::addClips() {
    for (PlayingClip& playing : activeSounds) {
        const auto rest = std::span(playing.clip->samples).subspan(playing.position);
        const size_t count = std::min(rest.size(), mixBuffer.size());
        const float gain = playing.volume * SampleUnit;
        for (size_t i = 0; i < count; ++i) {
            mixBuffer[i] += static_cast<float>(rest[i]) * gain;
        }
        playing.position += count;
    }
    std::erase_if(activeSounds, [](const PlayingClip& playing) {
        return playing.position == playing.clip->samples.size();
    });
}
