/*
 * Chooses, starts, stops and fades the background music, with currentTrack as the one piece in
 * charge. classInit hands out the ids and must run before loadTracks, which sizes its array by
 * trackCount. Requests by hour or by id end in playTrackAtVolume, and a fade only sets fading and
 * fadeStep, which updateMusicFade then applies one step for each call.
 */
#include "presentation/audio/music_manager.h"

#include <algorithm>
#include <iterator>

#include "game/story/clock.h"
#include "game/story/story.h"
#include "game/world/fields.h"
#include "presentation/audio/sound_path.h"
#include "presentation/audio/sounds.h"

namespace {

// The id is a reference to the MusicManager variable itself, so the table can be constant while
// classInit still writes through it.
struct Piece {
    int32_t& id;
    const char16_t* name;
    double maxVolume;
};

/// In the order of their ids.
constexpr Piece Pieces[] = {
    {MusicManager::titleTrack, u"bgm/tinnibulum", 0.6},
    {MusicManager::incidentalTrack, u"bgm/incidental", 1.0},
    {MusicManager::nightTrack, u"bgm/night1", 1.0},
    {MusicManager::dayTrack1, u"bgm/day1", 0.5},
    {MusicManager::dayTrack2, u"bgm/day2", 0.5},
    {MusicManager::churchTrack, u"bgm/church", 0.8},
    {MusicManager::parchmentIntroTrack, u"bgm/pergamino_intro", 1.0},
    {MusicManager::parchmentFinalTrack, u"bgm/pergamino_final", 1.0},
    {MusicManager::originalTrack, u"bgm/original", 1.0},
    {MusicManager::pianolaTrack, u"bgm/pianola", 1.0},
};

// An hour without a case of its own falls through to the title piece.
int32_t trackOf(Hour hour) {
    switch (hour) {
    case Hour::Night:
    case Hour::Compline: return MusicManager::nightTrack;
    case Hour::Terce: return MusicManager::dayTrack1;
    case Hour::None: return MusicManager::dayTrack2;
    case Hour::Prime:
    case Hour::Sext:
    case Hour::Vespers: return MusicManager::churchTrack;
    }
    return MusicManager::titleTrack;
}

}  // namespace

void J_pc_a::classInit() {
    trackCount = std::size(Pieces);
    trackNames = JArr<jstring>(trackCount);
    maxVolumes = JArr<double>(trackCount);
    for (int32_t id = 0; id < trackCount; ++id) {
        Pieces[id].id = id;
        trackNames[id] = Pieces[id].name;
        maxVolumes[id] = Pieces[id].maxVolume;
    }
}

void J_pc_a::loadTracks() {
    currentTrack = 0;
    fading = false;
    tracks = JArr<std::unique_ptr<Track>>(trackCount);
    for (int32_t id = 0; id < trackCount; ++id) tracks[id] = Music::load(soundPath(trackNames[id]));
}

void J_pc_a::playMusicForHour() {
    // Checked on each call, so music already playing is silenced too while the flag is unset.
    if (!Story::isEventFlagSet(Flag::Welcomed)) return stopAllTracks();
    playTrack(trackOf(Clock::hour));
}

void J_pc_a::playTrack(int32_t track) {
    playTrackAtVolume(track, maxVolumes[track]);
}

void J_pc_a::playTrackAtVolume(int32_t track, double volume) {
    fading = false;
    // Asking again for the piece that plays must not restart it, so calls that repeat the same
    // hour are harmless to the tune.
    if (track == currentTrack && current() != nullptr && current()->isPlaying()) return;
    stopAndResetTrack();
    // Must follow stopAndResetTrack, which sets currentTrack to 0. It comes before the test of
    // musicOn so that replayCurrentTrack can later start the piece chosen while music was off.
    currentTrack = track;
    if (!Sounds::musicOn || current() == nullptr) return;
    current()->setVolume(volume);
    current()->play(1);
}

void J_pc_a::fadeInTrack(int32_t track, double /*step*/) {
    playTrackAtVolume(track, 0);
    // Set after playTrackAtVolume, which clears the flag. If the piece was already playing, the
    // rise starts from its present volume instead of 0.
    fading = true;
    fadeStep = FadeIn;
}

// Takes the step as a positive amount and stores it negated.
void J_pc_a::fadeOutMusic(double step) {
    fading = true;
    fadeStep = -step;
}

void J_pc_a::updateMusicFade() {
    if (!fading || current() == nullptr) return;
    const double wanted = current()->getVolume() + fadeStep;
    const double volume = std::clamp(wanted, 0.0, maxVolumes[currentTrack]);
    current()->setVolume(volume);
    // The fade ends once clamping changes the value. With a maximum of 0.5, a volume of 0.49 plus
    // 0.02 gives 0.51, is cut to 0.5 and ends the fade; landing exactly on a limit takes one more
    // call.
    fading = volume == wanted;
}

// Leaves currentTrack alone, so replayCurrentTrack starts the same piece again.
void J_pc_a::stopCurrentTrack() {
    if (current() != nullptr) current()->stop();
}

void J_pc_a::stopAndResetTrack() {
    if (current() == nullptr) return;
    current()->stop();
    currentTrack = 0;
}

// Goes through the whole array, skipping pieces that failed to load, and cancels any fade so that
// none carries over to the next piece.
void J_pc_a::stopAllTracks() {
    for (const std::unique_ptr<Track>& track : tracks) {
        if (track) track->stop();
    }
    currentTrack = 0;
    fading = false;
}

JObj* J_pc_a::getField(const char* key) {
    return getByKey(key, {{"q", tracks.length > 0 ? &tracks : nullptr}});
}

bool J_pc_a::setField(const char* key, int32_t value) {
    return setByKey(key, value, {{"n", currentTrack}, {"p", fading}});
}
