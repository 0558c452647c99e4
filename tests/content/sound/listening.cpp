/*
 * Lists the game's sounds with their volumes, plays them through the mixer and measures the
 * samples that come out. The lists are filled from the game's own tables during static
 * initialisation, before a fixture runs, so each builder calls the `classInit` it depends on. A
 * test then sets up the mixer, loads a cue by its path and pulls audio.
 */
#include "content/sound/listening.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "rt/resources.h"
#include "support/headless.h"

namespace {

std::vector<Cue> allTunes() {
    MusicManager::classInit();
    std::vector<Cue> tunes;
    for (int32_t id = 0; id < MusicManager::trackCount; ++id) {
        tunes.push_back({toUtf8(MusicManager::trackNames[id]), MusicManager::maxVolumes[id]});
    }
    return tunes;
}

std::vector<Cue> allAmbientLoops() {
    Ambience::classInit();
    std::vector<Cue> loops;
    // The names carry no ids, so their order must be that of the enum from Rain on.
    int32_t id = Ambience::Rain;
    for (const jstring& name : Ambience::ambientNames) {
        loops.push_back({toUtf8(name), Ambience::fullVolume(static_cast<Ambience::Loop>(id++))});
    }
    return loops;
}

std::vector<Cue> allEffects() {
    Sounds::classInit();
    std::vector<Cue> effects;
    // `friarVoice` splits the clip table: effects lie below it, voices from it on.
    for (int32_t id = 0; id < Sounds::friarVoice; ++id) {
        const jstring& name = Sounds::clipNames[id];
        // A null name would otherwise become a cue called "null".
        if (!name.isNull()) effects.push_back({toUtf8(name), Sounds::clipVolumes[id]});
    }
    return effects;
}

std::vector<Cue> allVoices() {
    Sounds::classInit();
    std::vector<Cue> voices;
    for (const jstring& name : Sounds::clipNames | std::views::drop(Sounds::friarVoice)) {
        voices.push_back({toUtf8(name), Sounds::voiceVolume});
    }
    return voices;
}

std::string pathOf(const Cue& cue) {
    return "/res/sound/" + cue.name + ".ogg";
}

template <typename Audio>
std::unique_ptr<Audio> load(const Cue& cue) {
    auto audio = Audio::load(jstringFromUtf8(pathOf(cue)));
    // Stops the test with the path instead of passing on a null pointer.
    if (!audio) throw std::runtime_error(pathOf(cue) + " is missing");
    return audio;
}

double toDecibels(double amplitude) {
    // An amplitude of 16384 gives about -6, and silence gives minus infinity.
    return 20 * std::log10(amplitude / FullScale);
}

}  // namespace

const std::vector<Cue> Tunes = allTunes();
const std::vector<Cue> AmbientLoops = allAmbientLoops();
const std::vector<Cue> Effects = allEffects();
const std::vector<Cue> Voices = allVoices();

std::vector<Cue> joined(std::initializer_list<std::vector<Cue>> lists) {
    std::vector<Cue> all;
    for (const std::vector<Cue>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

double peakOf(Excerpt excerpt) {
    const auto [lowest, highest] = std::ranges::minmax(excerpt);
    // Negation happens in int, so a sample of -32768 counts as 32768. The excerpt must not be
    // empty.
    return toDecibels(std::max<int32_t>(-lowest, highest));
}

double loudnessOf(Excerpt excerpt) {
    int64_t energy = 0;
    // One square fits 32 bits, but two of the largest already overflow them, hence the 64-bit sum.
    for (const int32_t sample : excerpt) energy += sample * sample;
    return toDecibels(std::sqrt(static_cast<double>(energy) / excerpt.size()));
}

void Listening::SetUp() {
    // `resolvePath` joins without adding a separator, so the slash is needed.
    baseDir = MORVEK_BAKED_DIR "/";
    initAudio();
}

void Listening::TearDown() {
    shutdownAudio();
}

std::unique_ptr<Music> Listening::startLoop(const Cue& cue) {
    auto music = load<Music>(cue);
    music->setVolume(cue.volume);
    music->play(1);
    return music;
}

std::unique_ptr<Sound> Listening::loadClip(const Cue& cue) {
    return load<Sound>(cue);
}

Recording Listening::recordClip(const Cue& cue) {
    // Loading first makes a missing file fail with its path. The clip must stay in scope until the
    // audio has been pulled.
    const auto clip = loadClip(cue);
    clip->play(cue.volume);
    return Headless::pullAudio(framesOf(cue));
}

// The last Ogg page tells, in little-endian, how many frames there have been.
int32_t Listening::framesOf(const Cue& cue) {
    // In an Ogg page header the position follows the four-letter mark, a version byte and a flag
    // byte.
    constexpr size_t PositionOffset = 6;
    std::ifstream file(resolvePath(pathOf(cue)), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const size_t position = bytes.rfind("OggS") + PositionOffset;
    int32_t frames = 0;
    // Reads the low four of its eight bytes, highest first: 80 BB 00 00 gives 48000.
    for (int i = 3; i >= 0; --i) frames = frames << 8 | static_cast<uint8_t>(bytes.at(position + i));
    return frames;
}
