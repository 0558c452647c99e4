/*
 * Lists the game's sounds in groups with their volumes, and lets tests play them and measure the
 * result. A cue's name becomes a resource path, the clip is loaded and started, and the headless
 * platform is asked for as many frames as the Ogg file says it has. Peak and loudness are then
 * given in decibels relative to full scale. SetUp must come first, as it sets the folder the paths
 * start from.
 */
#include "sound/listening.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "rt/resources.h"
#include "support/headless.h"

namespace {

std::vector<Cue> allVoices() {
    std::vector<Cue> voices;
    for (const std::string speaker :
         {"ostrevan", "pelko", "abad", "fastrane", "brunolt", "maltrese", "ulbrand", "corvellin", "aldumer",
          "revalto", "chica", "dorimel", "dunstavo"}) {
        // Each speaker gets three cues in a row; the take "2" of abad is voces/vozabad2.
        for (const char* take : {"", "2", "3"})
            voices.push_back({"voces/voz" + speaker + take, 0.6});
    }
    return voices;
}

std::string pathOf(const Cue& cue) {
    return "/res/sound/" + cue.name + ".ogg";
}

template <typename Audio>
std::unique_ptr<Audio> load(const Cue& cue) {
    auto audio = Audio::load(jstringFromUtf8(pathOf(cue)));
    // A null result becomes an exception that names the path, so callers can use the pointer
    // unchecked.
    if (!audio) throw std::runtime_error(pathOf(cue) + " is missing");
    return audio;
}

// Full scale is 0 and half of it about -6. An amplitude of 0, as in silence, gives minus infinity.
double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude / FullScale);
}

}  // namespace

const std::vector<Cue> Tunes = {{"bgm/tinnibulum", 0.6}, {"bgm/incidental"},      {"bgm/night1"},
                                {"bgm/day1", 0.5},       {"bgm/day2", 0.5},       {"bgm/church", 0.8},
                                {"bgm/pergamino_intro"}, {"bgm/pergamino_final"}, {"bgm/original"},
                                {"bgm/pianola"}};
const std::vector<Cue> AmbientLoops = {{"lluvia", 0.6},  {"viento", 0.6},  {"cripta", 0.6},
                                       {"grillos", 0.6}, {"pajaros", 0.6}, {"biblioteca"}};
const std::vector<Cue> Effects = {
    {"paso1", 0.5},  {"paso2", 0.5}, {"ruido1"},          {"ruido2"},          {"triangulo"}, {"campanas"},
    {"pagina", 0.5}, {"pluma", 0.2}, {"puerta_a", 0.3},   {"puerta_c", 0.3},   {"puerta_a2"}, {"puerta_c2"},
    {"puerta_a3"},   {"puerta_c3"},  {"arrastrar1", 0.5}, {"arrastrar2", 0.5}, {"porton"},    {"llamar"}};
const std::vector<Cue> Voices = allVoices();

std::vector<Cue> joined(std::initializer_list<std::vector<Cue>> lists) {
    std::vector<Cue> all;
    for (const std::vector<Cue>& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

double peakOf(Excerpt excerpt) {
    const auto [lowest, highest] = std::ranges::minmax(excerpt);
    // The peak is the greater distance from zero on either side: samples from -900 to 700 give
    // 900. The excerpt must not be empty.
    return toDecibels(std::max<int32_t>(-lowest, highest));
}

double loudnessOf(Excerpt excerpt) {
    int64_t energy = 0;
    for (const int32_t sample : excerpt)
        energy += sample * sample;
    return toDecibels(std::sqrt(static_cast<double>(energy) / excerpt.size()));
}

void Listening::SetUp() {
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
    // The clip is held here until the samples have been pulled, since it must outlive its own
    // playing.
    const auto clip = loadClip(cue);
    clip->play(cue.volume);
    return Headless::pullAudio(framesOf(cue));
}

// The last Ogg page tells, in little-endian, how many frames there have been.
int32_t Listening::framesOf(const Cue& cue) {
    constexpr size_t PositionOffset = 6;
    std::ifstream file(resolvePath(pathOf(cue)), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The last page is found by searching backwards for its mark. The bytes are taken from the
    // highest down, so 0x10, 0x27, 0, 0 give 0x2710, or 10000 frames.
    const size_t position = bytes.rfind("OggS") + PositionOffset;
    int32_t frames = 0;
    for (int i = 3; i >= 0; --i)
        frames = frames << 8 | static_cast<uint8_t>(bytes.at(position + i));
    return frames;
}
