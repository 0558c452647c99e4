#pragma once

#include <cstdint>

#include "rt/object.h"

/// Plays one of the ten pieces at a time, and fades it in and out.
struct J_pc_a : JObj {
    static inline int32_t titleTrack, incidentalTrack, nightTrack, dayTrack1, dayTrack2, churchTrack;
    static inline int32_t parchmentIntroTrack, parchmentFinalTrack, originalTrack, pianolaTrack;

    /// Changes of volume for each frame.
    static constexpr double SlowFade = 0.01;
    static constexpr double FadeIn = 0.02;
    static constexpr double QuickFade = 0.2;

    static void classInit();

    void playMusicForHour();
    void playTrack(int32_t track);
    void fadeInTrack(int32_t track, double step);
    void fadeOutMusic(double step);
    void updateMusicFade();
    void stopAndResetTrack();
    void stopAllTracks();
};
using MusicManager = J_pc_a;
