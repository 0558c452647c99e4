#pragma once

#include <cstdint>
#include <memory>

#include "native/audio.h"
#include "rt/array.h"

/// Effects and voices by their ids, and the switches of the pause menu.
struct J_pc_b : JObj {
    enum AudioMode : int32_t { VoicesAndEffects = 0, EffectsOnly = 1, Silence = 2 };

    static constexpr int8_t NoClip = -1;
    static constexpr int32_t ClipsPerVoice = 3;

    static inline AudioMode audioMode = VoicesAndEffects;
    static inline bool soundOn = false;  ///< Effects, voices and the ambient loop.
    static inline bool voicesOn = false;
    static inline bool musicOn = false;

    /// By id, the effects first. Some ids have no name, and a missing file leaves no clip.
    static inline JArr<jstring> clipNames;
    static inline JArr<std::unique_ptr<Clip>> clips;
    /// Of the effects.
    static inline JArr<double> clipVolumes;
    static constexpr double voiceVolume = 0.6;

    static inline int8_t footstepClipA, footstepClipB, pickupClip, scriptoriumNoiseClip, kitchenNoiseClip;
    static inline int8_t triangleClip, bellsClip, pageClip, penClip;
    static inline int8_t churchDoorOpensClip, churchDoorClosesClip, doorOpensClip, doorClosesClip;
    static inline int8_t libraryDoorOpensClip, libraryDoorClosesClip, altarOpensClip, altarClosesClip;
    static inline int8_t gateClip, knockClip;
    /// The first of each speaker's three clips.
    static inline int8_t friarVoice, noviceVoice, abbotVoice, elderFriarVoice, brunoltVoice, herbalistVoice;
    static inline int8_t blindMonkVoice, assistantVoice, cellarerVoice, inquisitorVoice, girlVoice;
    static inline int8_t glazierVoice, librarianVoice, villagerVoice;

    static void classInit();
    static void initAudio();
    static void loadClips();

    static void playSound(int32_t clip) { tryPlaySound(clip); }
    /// Heeds the switches. An id beyond the table is reported; one without a name is silent.
    static void tryPlaySound(int32_t clip);
    static void playSoundEffect(int32_t clip);
    static void stopSound(int32_t clip);
};
using Sounds = J_pc_b;
