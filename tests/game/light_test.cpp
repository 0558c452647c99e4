/*
 * Checks how light reaches the picture and, under the alias Grid, how map cells number their
 * screens. The tests set static game state directly, move the friar and the view with visit, and
 * then read flags, sprites or pixels. Few of them run whole game steps: the lamp test calls the
 * novice's script by itself, and the fade and tint tests work on pictures alone.
 */
#include <gmock/gmock.h>

#include "game/cast/cast.h"
#include "game/frame/game_step.h"
#include "game/on_empty_stage.h"
#include "game/world/map_grid.h"
#include "presentation/overlays/developer_panel.h"

namespace {

class Light : public OnEmptyStage {
protected:
    // A destructor runs even when an ASSERT has ended the test early, so lightAll cannot leak into
    // the next one.
    ~Light() override { DeveloperPanel::lightAll = false; }

    static bool isLitAt(const Place& place) {
        visit(place);
        return Game::screenLit;
    }

    /// What a white picture looks like under the next frame of the fade.
    static uint32_t fadeOverWhite() {
        JImage picture(1, 1, JImage::Opaque);
        picture.pixels[0] = colorWhite;
        JGraphics graphics = picture.getGraphics();
        // Drawing also moves the fade on by one frame, so the number of calls is the number of
        // frames gone by.
        ScreenFade::drawFade(graphics);
        return picture.pixels[0];
    }
};

TEST_F(Light, OnlyTheLibraryIsDarkAndNotItsHiddenRoomNorInTheFireNorForADeveloper) {
    constexpr Place Library{East, 72, 36, 24};
    EXPECT_TRUE(isLitAt({North, 79, 69, 15}));
    EXPECT_TRUE(isLitAt({South, 20, 103, 24}));
    EXPECT_FALSE(isLitAt(Library));
    for (bool* reason : {&Sprite::fireBurning, &DeveloperPanel::lightAll}) {
        *reason = true;
        EXPECT_TRUE(isLitAt(Library));
        *reason = false;
    }
}

TEST_F(Light, TheLampHasAHaloByNightButNotInTheCell) {
    const auto hasHaloAt = [](const Place& place) {
        put(Who::Novice, place);
        visit(place);
        return LampPictures::lampLightsRoom();
    };
    constexpr Place Choir{East, 131, 71, 2};
    novice().carried = Item::Lamp;
    EXPECT_FALSE(hasHaloAt(Choir));
    setHour(3, Hour::Night);
    // Same place and same lamp as before: the hour alone makes the difference.
    EXPECT_TRUE(hasHaloAt(Choir));
    MapGrid::setVariantScreen62(CellState::ByNight);
    EXPECT_FALSE(hasHaloAt({West, 169, 23, 2}));
}

TEST_F(Light, InTheDarkTheStepLeavesNothingChangedUnlessTheNoviceIsInView) {
    constexpr Place Library{East, 72, 36, 24};
    const Sprite& friarsSprite = Game::spriteOf(friar());
    const Sprite& light = Game::sprites[Game::LampLightSprite];
    visit(Library);
    ASSERT_FALSE(Game::screenLit);
    runGameStep();
    ASSERT_TRUE(friarsSprite.visible);
    EXPECT_FALSE(friarsSprite.changed);
    EXPECT_FALSE(light.visible);

    put(Who::Novice, {East, 70, 36, 24});
    runGameStep();
    ASSERT_TRUE(Game::spriteOf(novice()).visible);
    EXPECT_TRUE(friarsSprite.changed) << "the room view sees to that when it draws the light";
    EXPECT_FALSE(light.visible);
}

TEST_F(Light, TheNoviceWarnsOnceOfLowOilAndGivesUpAnEmptyLampAtOnceEvenInTheLight) {
    const auto noviceTurn = [] {
        Game::select(novice());
        think(novice());
    };
    put(Who::Novice, {East, 131, 71, 2});
    visit({West, 133, 71, 2});
    ASSERT_TRUE(Game::screenLit);
    novice().carried = Item::Lamp;
    Clock::lampLit = true;

    Clock::lampState = LampState::Low;
    noviceTurn();
    EXPECT_EQ(phraseOnShow(), Phrase::LampIsLow);
    // Closed before the second turn, as the same phrase still on show would hide whether he
    // repeats it.
    closePanel();
    noviceTurn();
    EXPECT_EQ(phraseOnShow(), Phrase::None) << "he says it once";
    EXPECT_TRUE(novice().carried.has(Item::Lamp));

    Dialogue::say(Phrase::Pulpit);
    Clock::lampState = LampState::Out;
    noviceTurn();
    EXPECT_EQ(phraseOnShow(), Phrase::LampIsOut) << "he breaks in on whoever is speaking";
    EXPECT_FALSE(novice().carried.has(Item::Lamp));
    EXPECT_FALSE(Clock::lampLit);
    EXPECT_EQ(Clock::darkCountdown, 512);
    closePanel();
    // lampState is still Out, but without the lamp in hand he has nothing more to say.
    noviceTurn();
    EXPECT_EQ(phraseOnShow(), Phrase::None);
}

TEST_F(Light, AFadeRunsOneFramePastItsEndAndStaysUntilItIsStopped) {
    ScreenFade::fadeTo(0x12F04000, 1);
    // With a step of 1 the colour is complete at 255: after 254 frames the next one shows it in
    // full, and isFading turns false one frame later. The 0x12 on top of the target does not reach
    // the picture, whose alpha stays 0xFF.
    repeat(254, [] { fadeOverWhite(); });
    EXPECT_EQ(fadeOverWhite(), 0xFFF04000);
    EXPECT_TRUE(ScreenFade::isFading());
    EXPECT_EQ(fadeOverWhite(), 0xFFF04000);
    EXPECT_FALSE(ScreenFade::isFading());
    EXPECT_EQ(fadeOverWhite(), 0xFFF04000);
    ScreenFade::stopFade();
    EXPECT_EQ(fadeOverWhite(), colorWhite);

    ScreenFade::fadeFrom(ScreenFade::Black, 200);
    // White over black at 200 of 255 gives 200, or 0xC8, in each channel. The next step would
    // reach 400, past the end, so the picture is plain white at once.
    EXPECT_EQ(fadeOverWhite(), 0xFFC8C8C8);
    EXPECT_EQ(fadeOverWhite(), colorWhite);
    EXPECT_FALSE(ScreenFade::isFading());
}

TEST_F(Light, ATintScalesEveryColourInSinglePrecisionAndIsDecodedOnce) {
    TintedImages::tint = {0.7F, 0.4F, 1.0F};
    const JImage& plain = *loadImage(u"sprites.png");
    const JImage& tinted = *TintedImages::loadTintedImage(u"sprites.png");
    ASSERT_EQ(tinted.width * tinted.height, plain.width * plain.height);
    for (int32_t i = 0; i < plain.width * plain.height; ++i) {
        const uint32_t pixel = plain.pixels[i];
        const auto scaled = [&](int32_t shift, float factor) {
            // The product is rounded to a float before the cast cuts off its fraction, and that
            // can decide the result: 10 * 0.7F gives 7 in single precision, while the same product
            // in double stays just under 7 and becomes 6.
            return static_cast<uint32_t>(static_cast<float>(pixel >> shift & 0xFF) * factor) << shift;
        };
        ASSERT_EQ(tinted.pixels[i], (pixel & 0xFF0000FF) | scaled(16, 0.7F) | scaled(8, 0.4F)) << i;
    }
    EXPECT_EQ(TintedImages::loadTintedImage(u"sprites.png"), &tinted);
}

TEST_F(Light, TheRoomLooksAsThoughItsTilesCameFromATintedSheet) {
    const auto roomPicture = [] {
        const JImage& room = *Game::roomImage;
        return JImage::Raster(room.pixels, room.pixels + ViewWidth * ViewHeight);
    };
    setHour(2, Hour::None);
    visit({North, 79, 69, 15});
    frames();
    ASSERT_FALSE(TintedImages::tint == Game::tintDay);
    const JImage::Raster shown = roomPicture();

    Game::tileSheet = TintedImages::loadTintedImage(u"tiles.png");
    // An empty Recolouring goes with a sheet that is tinted already; with the old one the tiles
    // would be coloured twice.
    Game::tileColours = Recolouring();
    Game::drawScreen();
    EXPECT_TRUE(roomPicture() == shown);
}

TEST_F(Light, AMissingPictureIsReportedAndOneWithoutAPaletteRefused) {
    // A file that is not there gives null and one line of error, with res/ put before the name;
    // the file below is found but throws.
    EXPECT_EQ(errorsDuring([] { EXPECT_EQ(TintedImages::loadTintedImage(u"nada.png"), nullptr); }),
              "falta recurso: res/nada.png\n");
    EXPECT_THROW(TintedImages::loadTintedImage(u"mapa/salidas.bin"), JException);
}

using Grid = OnEmptyStage;

TEST_F(Grid, ACellsVariantCountsInScreenIndexesOf150) {
    MapGrid::setScreenVariant(39, 2);
    // The low byte of a cell is the screen and the bits above it the variant, so 39 with variant 2
    // is stored as 551. screenAt turns that into an index with 150 screens to a variant: 39 + 2 *
    // 150 = 339.
    EXPECT_EQ(MapGrid::getCell(8, 1, 0), 39 + 2 * 256);
    EXPECT_EQ(MapGrid::screenAt(8, 1, 0), 339);
    EXPECT_TRUE(MapGrid::isOutdoorScreen(300 + Screen::Graves));
    MapGrid::clearVariants();
    EXPECT_EQ(MapGrid::screenAt(8, 1, 0), 39);
}

TEST_F(Grid, ALibraryScreenFollowsTheFriarThroughAllItsVariants) {
    // From the nearest corner of the view to the furthest.
    for (const auto& [place, variant] :
         {std::pair(Place{East, 76, 44, 24}, 2), std::pair(Place{East, 76, 34, 24}, 1),
          std::pair(Place{East, 66, 34, 24}, 0)}) {
        // All three places lie in one grid cell, (4, 2): shifted right by 4, 66 and 76 give 4, and
        // 34 and 44 give 2. The spot within the cell picks the variant, for screens 401, 251 and
        // 101.
        visit(place);
        Game::followScreen();
        EXPECT_EQ(Game::currentScreen, 101 + 150 * variant);
    }
}

TEST_F(Grid, ThePigpenTakesItsVariantAgainAfterTheStatesThatMightShareItsScreen) {
    // A plan in which the pigpen were also one of the graves' screens.
    const JArr<int32_t> graveScreens = MapGrid::graveScreens;
    MapGrid::graveScreens = {Screen::Pigpen};
    MapGrid::jar = JarState::Stained;
    MapGrid::graves = GravesState::Two;
    MapGrid::applyWorldState();
    MapGrid::graveScreens = graveScreens;
    EXPECT_EQ(MapGrid::screenAt(10, 10, 0), Screen::Pigpen + 2 * 150);
}

}  // namespace
