#pragma once

#include <cstdint>

#include "rt/object.h"

struct J_pa_a;

/// The background noise of the place and the weather.
struct J_pc_c : JObj {
    static void classInit();

    void updateAmbient(int32_t screenIndex, const J_pa_a& weather);
    void resetAmbient();
    void stopAmbient();
};
using Ambience = J_pc_c;
