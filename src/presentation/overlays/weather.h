#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// Rain, snow and fog out of doors, and the sparks of the fire.
struct J_pa_a : JObj {
    J_pa_a();
    ~J_pa_a() override;

    static void classInit() {}

    void scheduleWeather();
    void paintWeather(JGraphics& graphics);
};
using Weather = J_pa_a;
