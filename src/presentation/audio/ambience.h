#pragma once

#include <cstdint>
#include <memory>

#include "native/audio.h"
#include "rt/array.h"

struct J_pa_a;
using Weather = J_pa_a;

/// The background noise of the place and the weather.
struct J_pc_c : JObj {
    enum Loop : int32_t { None = 0, Rain = 1, Wind = 2, Crypt = 3, Crickets = 4, Birds = 5, Library = 6 };

    /// The weather is heard indoors too, through the walls.
    static constexpr double IndoorVolume = 0.3;

    /// From `Rain` on.
    static inline JArr<jstring> ambientNames;

    Loop currentAmbient = None;
    double volume = 0;
    std::unique_ptr<Music> stream;

    static void classInit();
    /// How loud a loop is where it is at home.
    static constexpr double fullVolume(Loop loop) { return loop == Library ? 1.0 : 0.6; }

    /// A loop that suits the new screen too goes on without a break.
    void updateAmbient(int32_t screenIndex, const Weather& weather);
    /// Makes the next update start its loop afresh.
    void resetAmbient() { currentAmbient = None; }
    void stopAmbient();

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Ambience = J_pc_c;
