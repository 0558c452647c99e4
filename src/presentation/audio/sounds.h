#pragma once

#include <cstdint>

#include "rt/object.h"

/// Effects and voices by their ids, and the switches of the pause menu.
struct J_pc_b : JObj {
    static constexpr int8_t NoClip = -1;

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

    static void playSound(int32_t clip);
    static void tryPlaySound(int32_t clip);
};
using Sounds = J_pc_b;
