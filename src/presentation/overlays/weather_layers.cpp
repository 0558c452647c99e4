#include "presentation/overlays/weather_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/drawing.h"

// The order of the random draws is what makes a seed give the same weather; each has a statement of its own.

namespace {

constexpr int32_t DropSize = 8;
constexpr int32_t MoteSize = 4;
constexpr int32_t FullPercent = 100;

float levelOf(int32_t percent) {
    return static_cast<float>(percent) / FullPercent;
}

int32_t pixel(double coordinate) {
    return static_cast<int32_t>(coordinate);
}

double sineOfDegrees(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}

/// The wind is the same everywhere, so its way across the view depends on the camera.
bool windBlowsLeft() {
    return View::cameraOrientation == North || View::cameraOrientation == West;
}

float downwind(float speed) {
    return windBlowsLeft() ? -speed : speed;
}

float randomFrom(JRandom& random, float least, float range) {
    return random.nextFloat() * range + least;
}

float randomBelow(JRandom& random, int32_t bound) {
    return static_cast<float>(random.nextIntBounded(bound));
}

/// Somewhere in the lower half of the view, where the ground is.
int32_t randomFloorLine(JRandom& random) {
    constexpr int32_t Half = ViewHeight / 2;
    return Half + pixel(random.nextFloat() * Half);
}

void scatter(Particle& particle, JRandom& random, int32_t bottom) {
    particle.x = randomBelow(random, ViewWidth);
    particle.y = randomBelow(random, bottom);
}

/// The heavier a mote, the faster it goes. One that is slower than `nearSpeed` looks further off.
void setMoving(Mote& mote, JRandom& random, float speedRange, float nearSpeed) {
    constexpr float Slowest = 0.3F;
    const float weight = random.nextFloat();
    mote.speed = weight * speedRange + Slowest;
    mote.drift = downwind(weight * 0.5F + Slowest);
    mote.cell = mote.speed < nearSpeed ? 1 : 0;
    mote.sway = randomFrom(random, 0.5F, 16);
    mote.alpha = randomFrom(random, 0.5F, 0.5F);
}

void blow(Particle& particle, int32_t size) {
    particle.x += particle.drift;
    if (particle.x > ViewWidth) particle.x = static_cast<float>(-size);
}

/// What has landed starts again from above the view.
void fall(Particle& particle, int32_t floorLine, int32_t size, JRandom& random) {
    blow(particle, size);
    particle.y += particle.speed;
    if (particle.y <= static_cast<float>(std::min(floorLine, ViewHeight))) return;
    particle.y = static_cast<float>(-size);
    particle.x = randomBelow(random, ViewWidth);
}

void rise(Spark& spark, JRandom& random) {
    blow(spark, MoteSize);
    spark.y -= spark.speed;
    if (spark.y >= 0) return;
    spark.y = ViewHeight + MoteSize;
    spark.x = randomBelow(random, ViewWidth);
}

void drawMote(JGraphics& graphics, JImage* picture, const Mote& mote, float alpha) {
    const int32_t x = pixel(mote.x + mote.sway * sineOfDegrees(2 * mote.y));
    const Translucent translucent(graphics, alpha);
    drawCell(graphics, picture, mote.cell, 0, {x, pixel(mote.y), MoteSize, MoteSize});
}

}  // namespace

// The three tables of the week, in percent, read at `Clock::hourOfWeek()`: a row for each day from the first,
// a column for each hour in the order of `Hour`:
//
//    night prime terce  sext  none vespers compline
//
// clang-format off
void J_pa_d::classInit() {
    rainPercentByHour = {
          0,   0,   0,   0,   0,   0,   0,  // day 1
          0,  50, 100,  61,  40,  21,   0,  // day 2
          0,   0,   0,   0,   0,   0,   0,  // day 3
          0,   0,   0,   0,   0,   0,  40,  // day 4
         80, 100, 100,  80,  80,  40,   0,  // day 5
          0,   0,   0,   0,   0,   0,   0,  // day 6
        100,   0,   0,   0,   0,   0,   0,  // day 7
    };
}

void J_pa_g::classInit() {
    snowPercentByHour = {
          0,   0,   0,   0,  25, 100,  40,  // day 1
          0,   0,   0,   0,   0,   0,  80,  // day 2
        100,  80,  60,  60,  60,  80, 100,  // day 3
         50,   0,   0,   0,   0,   0,   0,  // day 4
          0,   0,   0,   0,   0,   0,   0,  // day 5
         48, 100, 100, 100,  80,  80,   0,  // day 6
          0,   0,   0,   0,   0,   0,   0,  // day 7
    };
}

void J_pa_f::classInit() {
    fogPercentByHour = {
        100,  70,   0,   0,   0,   0,  70,  // day 1
        100,  70,   0,   0,   0,   0,  70,  // day 2
        100,  70,   0,   0,   0,   0,  70,  // day 3
        100,  70,   0,   0,   0,   0,  70,  // day 4
        100,  70, 100,  56,  50,  50,  70,  // day 5
        100,  70,   0,   0,   0,   0,  70,  // day 6
        100,  70,   0,   0,   0,   0,  70,  // day 7
    };
}
// clang-format on

void J_pa_d::build(int32_t percent) {
    intensity = levelOf(percent);
    count = drops.length * percent / FullPercent;
    const float drift = downwind(randomFrom(random, 0, 2));
    // Two sheets of rain, one behind the other.
    const float firstSpeed = randomFrom(random, 8, 4);
    const float secondSpeed = randomFrom(random, 8, 8);
    for (int32_t i = 0; i < count; ++i) {
        Drop& drop = drops[i];
        drop.layer = this;
        drop.floorLine = randomFloorLine(random);
        scatter(drop, random, drop.floorLine);
        drop.alpha = randomFrom(random, 0.2F, 0.8F);
        drop.speed = i < count / 2 ? firstSpeed : secondSpeed;
        drop.drift = drift;
    }
}

void J_pa_d::paintRain(JGraphics& graphics, bool clipFirst) {
    if (intensity == 0) return;
    ++frameCounter;
    if (clipFirst) clipTo(graphics, WholeView);
    for (int32_t i = 0; i < count; ++i) {
        Drop& drop = drops[i];
        fall(drop, drop.floorLine, DropSize, random);
        const Translucent translucent(graphics, drop.alpha);
        graphics.drawImage(picture, pixel(drop.x), pixel(drop.y));
    }
}

void J_pa_g::build(int32_t percent) {
    intensity = levelOf(percent);
    count = flakes.length * percent / FullPercent;
    for (int32_t i = 0; i < count; ++i) {
        Flake& flake = flakes[i];
        flake.layer = this;
        flake.floorLine = randomFloorLine(random);
        scatter(flake, random, flake.floorLine);
        setMoving(flake, random, 1.0F, 0.8F);
    }
}

void J_pa_g::paint(JGraphics& graphics) {
    if (intensity == 0) return;
    ++frameCounter;
    for (int32_t i = 0; i < count; ++i) {
        Flake& flake = flakes[i];
        fall(flake, flake.floorLine, MoteSize, random);
        drawMote(graphics, picture, flake, flake.alpha);
    }
}

void J_pa_f::build(int32_t percent) {
    intensity = levelOf(percent);
}

void J_pa_f::paint(JGraphics& graphics) {
    constexpr double Pulse = 0.2;
    constexpr int32_t FramesPerPixel = 4;
    if (intensity == 0) return;
    ++frameCounter;
    const double alpha = Pulse * sineOfDegrees(frameCounter) + intensity - Pulse;
    if (alpha <= 0 || pictureWidth <= 0) return;

    const int32_t scroll = frameCounter / FramesPerPixel % pictureWidth;
    const int32_t left = windBlowsLeft() ? -scroll : scroll - pictureWidth;
    const Translucent translucent(graphics, static_cast<float>(alpha));
    clipTo(graphics, WholeView);
    graphics.drawImage(picture, left, 0);
    graphics.drawImage(picture, left + pictureWidth, 0);
}

void J_pa_b::build() {
    count = sparks.length;
    for (Spark& spark : sparks) {
        spark.layer = this;
        scatter(spark, random, ViewHeight);
        setMoving(spark, random, 0.8F, 0.7F);
    }
}

void J_pa_b::paint(JGraphics& graphics) {
    constexpr int32_t FramesPerTwinkle = 8;
    ++frameCounter;
    for (int32_t i = 0; i < count; ++i) {
        Spark& spark = sparks[i];
        rise(spark, random);
        const bool twinkles = (i + frameCounter) % FramesPerTwinkle == 0;
        drawMote(graphics, picture, spark, twinkles ? spark.alpha : spark.alpha / 2);
    }
}
