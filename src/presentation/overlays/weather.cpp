/*
 * Turns the hour of the week into strengths for the layers, which `paintWeather` then draws one
 * over another, fire last.
 */
#include "presentation/overlays/weather.h"

#include "game/engine/view.h"
#include "game/story/clock.h"
#include "game/world/map_grid.h"

void J_pa_a::scheduleWeather() {
    constexpr int32_t SmokePercent = 60;
    const int32_t hour = Clock::hourOfWeek();
    rainPercent = RainLayer::rainPercentByHour[hour];
    snowPercent = SnowLayer::snowPercentByHour[hour];

    if (MapGrid::isOutdoorScreen(View::currentScreen)) {
        rain.build(rainPercent);
        snow.build(snowPercent);
        fog.build(FogLayer::fogPercentByHour[hour]);
    } else {
        rain.intensity = snow.intensity = fog.intensity = 0;
    }
    // Has to come after the choice above: smoke replaces the hour's fog, and also the zero set
    // indoors.
    if (Sprite::isFireBurning()) {
        fog.build(SmokePercent);
        fire.build();
    }
}

void J_pa_a::paintWeather(JGraphics& graphics) {
    rain.paintRain(graphics, true);
    snow.paint(graphics);
    fog.paint(graphics);
    if (Sprite::isFireBurning()) fire.paint(graphics);
}
