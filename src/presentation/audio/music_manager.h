#pragma once

#include <cstdint>
#include <memory>

#include "native/audio.h"
#include "rt/array.h"

/// Plays one of the ten pieces at a time, and fades it in and out. A piece whose file is missing is silent,
/// as are all until `loadTracks`.
struct J_pc_a : JObj {
    static inline int32_t titleTrack, incidentalTrack, nightTrack, dayTrack1, dayTrack2, churchTrack;
    static inline int32_t parchmentIntroTrack, parchmentFinalTrack, originalTrack, pianolaTrack;

    static inline int32_t trackCount = 0;
    static inline JArr<jstring> trackNames;
    static inline JArr<double> maxVolumes;

    /// Changes of volume for each frame.
    static constexpr double SlowFade = 0.01;
    static constexpr double FadeIn = 0.02;
    static constexpr double QuickFade = 0.2;

    /// The piece that plays or, with the music switched off, that would.
    int32_t currentTrack = 0;
    double fadeStep = 0;
    bool fading = false;
    JArr<std::unique_ptr<Track>> tracks;

    static void classInit();
    void loadTracks();

    /// There is no music until the abbot has welcomed the friar.
    void playMusicForHour();
    void playTrack(int32_t track);
    /// Ends any fade. A piece that already plays goes on at the volume it has.
    void playTrackAtVolume(int32_t track, double volume);
    void replayCurrentTrack() { playTrack(currentTrack); }

    /// Rises by `FadeIn`, whatever `step` says.
    void fadeInTrack(int32_t track, double step);
    /// Leaves the piece playing, unheard.
    void fadeOutMusic(double step);
    void updateMusicFade();

    /// The piece stays chosen.
    void stopCurrentTrack();
    void stopAndResetTrack();
    void stopAllTracks();

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;

private:
    /// Null when there is nothing to hear.
    Track* current() const { return tracks.length > 0 ? tracks[currentTrack].get() : nullptr; }
};
using MusicManager = J_pc_a;
