#pragma once

#include <cstdint>

#include "presentation/overlays/weather_layers.h"
#include "rt/graphics.h"

/// Rain, snow and fog out of doors, and the sparks of the fire.
struct J_pa_a : JObj {
    RainLayer rain;
    FogLayer fog;
    SnowLayer snow;
    FireLayer fire;
    /// What falls outside, even while the view is indoors.
    int32_t rainPercent = 0;
    int32_t snowPercent = 0;

    static void classInit() {}

    /// Builds the layers for this hour and this screen. They stay as they are until the next call.
    void scheduleWeather();
    /// Also moves it on by a frame.
    void paintWeather(JGraphics& graphics);

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Weather = J_pa_a;
