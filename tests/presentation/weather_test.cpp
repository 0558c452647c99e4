/*
 * Checks the rain, snow, fog and sparks that are painted over the view. Each test chooses a place
 * and an hour with visit, and traces then paints many frames of weather alone on a black picture,
 * so that any other colour comes from the weather. The amounts and the wind are read from the
 * weather object itself.
 */
#include "presentation/overlays/weather.h"

#include <array>

#include "presentation/presenting.h"

namespace {

class Outdoors : public Presenting {
protected:
    static Weather& weather() { return *Game::game->weather; }

    /// What that many frames of weather leave on a black picture.
    static Pixels traces(int32_t frameCount = 100, const Rect& area = WholePicture) {
        JImage picture(PictureWidth, PictureHeight, JImage::Opaque);
        JGraphics graphics(&picture);
        // The picture is not cleared between frames, so it gathers all that was drawn on the way.
        for (int32_t i = 0; i < frameCount; ++i) weather().paintWeather(graphics);
        return pixelsOf(picture, area);
    }
};

TEST_F(Outdoors, TheSameSeedGivesTheSameRainSnowAndSparks) {
    const auto weatherOf = [this](const char* seed) {
        startAlone({seed});
        visit(AtTheGate, 2, Hour::Terce);
        const Pixels rain = traces();
        visit(AtTheGate, 1, Hour::Vespers);
        const Pixels snow = traces();
        // The fire is lit only after the rain and the snow are taken, which keeps sparks out of
        // those two.
        Sprite::startFire();
        visit(InTheCorridor, 1, Hour::Terce);
        // Without fog, the indoor picture depends on the sparks alone.
        weather().fog.intensity = 0;
        const Pixels sparks = traces();
        // The game has to start afresh for the next seed to count from the beginning.
        quit();
        return std::array{rain, snow, sparks};
    };
    const auto first = weatherOf("-seed=5");
    const auto other = weatherOf("-seed=6");
    EXPECT_TRUE(weatherOf("-seed=5") == first);
    // Layer by layer, because a single one that ignored the seed would go unnoticed in a
    // comparison of the whole.
    for (size_t layer = 0; layer < first.size(); ++layer) {
        EXPECT_FALSE(first[layer] == other[layer]) << "layer " << layer;
    }
}

TEST_F(Outdoors, AsMuchFallsAsTheHourSaysAndNothingIndoors) {
    const struct {
        int32_t day;
        Hour hour;
        int32_t drops, flakes;
        float fog;
    } hours[] = {{2, Hour::Terce, 50, 0, 0},
                 {2, Hour::Sext, 30, 0, 0},
                 {5, Hour::Terce, 50, 0, 1},
                 {1, Hour::None, 0, 25, 0},
                 {3, Hour::Prime, 0, 80, 0.7F}};
    startAlone();
    for (const auto& expected : hours) {
        visit(AtTheGate, expected.day, expected.hour);
        EXPECT_EQ(weather().rain.count, expected.drops);
        EXPECT_EQ(weather().snow.count, expected.flakes);
        EXPECT_FLOAT_EQ(weather().fog.intensity, expected.fog);
        EXPECT_FALSE(isBlack(traces()));
        // The same hour indoors, so only the place can account for the black picture.
        visit(InTheCorridor, expected.day, expected.hour);
        EXPECT_TRUE(isBlack(traces()));
    }
}

TEST_F(Outdoors, TheWindTurnsWithTheCamera) {
    startAlone();
    visit(AtTheGate, 1, Hour::Vespers);
    for (const Orientation camera : {East, North, West, South}) {
        Game::cameraOrientation = camera;
        // The flakes get their drift here, so the camera has to be turned first.
        weather().scheduleWeather();
        const bool toTheRight = camera == East || camera == South;
        for (const Flake& flake : weather().snow.flakes) {
            ASSERT_EQ(flake.drift > 0, toTheRight) << "camera " << camera;
        }
    }
}

TEST_F(Outdoors, NothingSettlesOnTheScoreboard) {
    startAlone();
    Sprite::startFire();
    for (const int32_t day : {5, 6}) {
        visit(AtTheGate, day, Hour::Terce);
        // Six times the usual number of frames, to give what falls more time to come down to the
        // band.
        EXPECT_TRUE(isBlack(traces(600, ScoreboardBand))) << "day " << day;
    }
}

TEST_F(Outdoors, WithoutItsPicturesNothingIsDrawn) {
    for (const char* name : {"lluvia.png", "nieve.png", "niebla.png", "fuego.png"}) removeResource(name);
    // The missing pictures are reported during the start; those messages are collected here and
    // not compared.
    errorsDuring([this] { startAlone(); });
    Sprite::startFire();
    for (const int32_t day : {5, 6}) {
        visit(AtTheGate, day, Hour::Terce);
        EXPECT_TRUE(isBlack(traces()));
    }
}

}  // namespace
