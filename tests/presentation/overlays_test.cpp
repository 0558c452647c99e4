/*
 * Checks what is drawn over and around the view of the room by comparing pixels. Most tests set
 * the game's shared static state directly, then either let one painter draw on a black picture of
 * its own, through painted(), or read back the game's screen with shown(). An expected image is
 * drawn by the test itself or taken from an earlier moment, and a check that two images differ
 * guards against comparing blank with blank. The last test repeats much of this with the pictures
 * removed.
 */
#include <algorithm>

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/frame/room_view.h"
#include "game/world/camera.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/developer_panel.h"
#include "presentation/overlays/halos.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/presenting.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

class Overlays : public Presenting {
protected:
    void SetUp() override { startAlone(); }

    /// What `paint` puts on a black picture.
    static Pixels painted(void (*paint)(JGraphics&), const Rect& area = WholePicture) {
        // A new picture for each call, so a result that is not black was drawn by this one call.
        // Painters that count down, such as that of the clues, advance by one each time.
        JImage picture(PictureWidth, PictureHeight, JImage::Opaque);
        JGraphics graphics(&picture);
        paint(graphics);
        return pixelsOf(picture, area);
    }

    // Cell numbers in ascending order, as ElementsAre expects them below.
    static std::vector<int32_t> visitedCells() {
        std::vector<int32_t> cells;
        for (int32_t cell = 0; cell < ExploredMap::visited.length; ++cell) {
            if (ExploredMap::visited[cell]) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(Overlays, TheNameOfTheHourScrollsInOverNineSteps) {
    constexpr Rect Strip{4, 197, 56, 8};
    steps(10);
    Clock::advanceHour();
    for (int32_t step = 0; step < 8; ++step) Scoreboard::scrollHourName();
    // Taken one step before the end. The last check compares against it, to show that the name is
    // not yet in place after eight steps.
    const Pixels almost = shown(Strip);
    Scoreboard::scrollHourName();

    JImage expected(Strip.width, Strip.height, JImage::Opaque);
    JGraphics graphics(&expected);
    clear(graphics, WholePicture, 0xFF275947);
    for (int32_t i = 0; i < 7; ++i) {
        // Names take seven characters each in hoursLine, so the fourth hour, Sext, starts at 3 * 7
        // = 21. The font begins at '-', which is why that is subtracted to get the number of the
        // cell.
        drawCell(graphics, Scoreboard::gameFont, (*Scoreboard::hoursLine)[21 + i] - '-', 0, {8 * i, 0, 8, 8});
    }
    EXPECT_EQ(shown(Strip), pixelsOf(expected, {0, 0, Strip.width, Strip.height}));
    EXPECT_NE(shown(Strip), almost);
}

TEST_F(Overlays, EachDayHasItsNumeralInTheMiddleOfTheBox) {
    const auto cellAt = [](int32_t x) { return shown({x, 183, 8, 8}); };
    Scoreboard::drawDayNumeral(1);
    const Pixels one = cellAt(45);
    Scoreboard::drawDayNumeral(5);
    const Pixels five = cellAt(45);
    ASSERT_NE(one, five);

    int32_t day = 0;
    for (const std::string numeral : {"I", "II", "III", "IV", "V", "VI", "VII"}) {
        Scoreboard::drawDayNumeral(++day);
        // Each letter is 8 wide and the numeral is centred, so it moves left by 4 for each letter:
        // III starts at 49 - 12 = 37 and its letters stand at 37, 45 and 53.
        int32_t x = 49 - 4 * static_cast<int32_t>(numeral.size());
        for (const char letter : numeral) {
            // exchange hands over the present x and moves on by 8 for the next letter.
            EXPECT_EQ(cellAt(std::exchange(x, x + 8)), letter == 'I' ? one : five) << numeral;
        }
    }
}

TEST_F(Overlays, TheSixteenthFineExpelsTheFriar) {
    // Counts the pixels of one colour in a single row of the bar. Fifteen fines take 45 of the 46,
    // and the sixteenth the last.
    const auto brightPixels = [] { return std::ranges::count(shown({265, 193, 50, 1}), 0x900000U); };
    EXPECT_EQ(brightPixels(), 46);
    for (int32_t fine = 0; fine < 15; ++fine) Scoreboard::reduceStatusBar(Scoreboard::Fine);
    EXPECT_EQ(Game::obedience, 1);
    EXPECT_EQ(brightPixels(), 1);
    EXPECT_NE(character(Who::Abbot).state, Abbot::Expelling);

    Scoreboard::reduceStatusBar(Scoreboard::Fine);
    EXPECT_EQ(Game::obedience, 0);
    EXPECT_EQ(brightPixels(), 0);
    EXPECT_EQ(character(Who::Abbot).state, Abbot::Expelling);
}

TEST_F(Overlays, RedrawingTheScoreboardKeepsARequestForTheNextHour) {
    Clock::advanceRequested = true;
    Game::redrawScoreboard();
    // The redraw must neither drop the request nor carry it out early, so the flag and the hour
    // are both checked.
    EXPECT_TRUE(Clock::advanceRequested);
    EXPECT_TRUE(Clock::is(1, Hour::Terce));
}

TEST_F(Overlays, TheNoviceMapsWhereHeHasBeenIfHeHasTheMeans) {
    // The same spot at three heights, one on each floor. Visited cells are not cleared between
    // walks, so each result includes the earlier ones.
    const auto walkEveryFloor = [] {
        for (const int32_t height : {0, 13, 24}) {
            put(Who::Novice, {East, 40, 70, height});
            ExploredMap::markVisited(novice());
        }
        return visitedCells();
    };
    EXPECT_THAT(walkEveryFloor(), testing::IsEmpty());
    novice().carried.add(Item::MapMaterials);
    EXPECT_THAT(walkEveryFloor(), testing::ElementsAre(66, 274));
    // The materials are the novice's, but it is the friar who carries the compass, and it adds the
    // third floor.
    friar().carried.add(Item::Compass);
    EXPECT_THAT(walkEveryFloor(), testing::ElementsAre(66, 274, 498));
}

TEST_F(Overlays, TheMapShowsTheFriarsFloorAsFarAsItIsKnown) {
    const auto map = [](const Rect& area) {
        // painted takes a plain function pointer, so this lambda cannot capture and has to call
        // friar() itself.
        return painted([](JGraphics& graphics) { ExploredMap::paintExploredMap(friar(), graphics); }, area);
    };
    const int32_t left = ExploredMap::mapX;
    const int32_t top = ExploredMap::mapY;
    const Rect choir{left + 8 * 16 - 8, top + 4 * 16 - 6, 16, 16};
    // Two cells below the choir. It must stay as it was when just the choir's cell is marked as
    // visited.
    const Rect nave{choir.x, choir.y + 32, 16, 16};
    put(Who::Friar, {East, 40, 70, 0});
    put(Who::Novice, {East, 50, 60, 13});
    const Pixels blankChoir = map(choir);
    const Pixels blankNave = map(nave);
    ExploredMap::visited[ScreenGrid::indexOf({8, 4, 0})] = true;
    EXPECT_NE(map(choir), blankChoir);
    EXPECT_EQ(map(nave), blankNave);

    // The friar's mark is red and the novice's blue. The novice stands at height 13, so his mark
    // is missing until the friar is on that floor too.
    EXPECT_THAT(map({left + 31, top + 63, 2, 2}), testing::Each(0xFF0000U));
    EXPECT_THAT(map(WholePicture), testing::Not(testing::Contains(0x0000FFU)));
    friar().height = 13;
    EXPECT_THAT(map({left + 78, top + 80, 4, 4}), testing::Each(0x0000FFU));
}

TEST_F(Overlays, NeighbouringCandlesFlickerAgainstEachOtherAndOnlyAtNight) {
    visit(InTheCorridor, 1, Hour::Terce);
    // Removes the lights the room brought along, so that the halos below come from the tiles added
    // here.
    Halos::clearLights();
    for (const int32_t column : {3, 9, 15}) Halos::addTileLight(column, 10, 1957);
    // Tile 1958 is no candle: its place stays dark even at night.
    Halos::addTileLight(6, 10, 1958);
    EXPECT_TRUE(isBlack(painted(Halos::drawLightHalos)));

    Clock::hour = Hour::Compline;
    const auto haloOver = [](int32_t column) {
        // Holds the flicker at the same moment for each column, so that a difference comes from
        // the column alone. Candles at 3 and 15 agree, and the one between them, at 9, does not.
        Game::paintCounter = 0;
        return painted(Halos::drawLightHalos, {16 * column, 64, 16, 16});
    };
    EXPECT_FALSE(isBlack(haloOver(3)));
    EXPECT_TRUE(isBlack(haloOver(6)));
    EXPECT_NE(haloOver(3), haloOver(9));
    EXPECT_EQ(haloOver(3), haloOver(15));
}

TEST_F(Overlays, TheIconsShowOnlyWhenTheyApplyAndOnlyWithExtras) {
    EXPECT_TRUE(isBlack(painted(Halos::drawDarkRoomOverlays)));
    Entity& abbot = character(Who::Abbot);
    abbot.state = Abbot::Asleep;
    // Being asleep is combined with having arrived where he was going.
    abbot.reached = abbot.destination;
    EXPECT_FALSE(isBlack(painted(Halos::drawSleepAnimation)));
    Camera::chosenIndex = Who::Abbot;
    EXPECT_FALSE(isBlack(painted(Halos::drawCameraIcon)));
    // The abbot still sleeps and the camera is still chosen, so it is this switch that blanks the
    // icons.
    PauseMenu::showExtras = false;
    EXPECT_TRUE(isBlack(painted(Halos::drawDarkRoomOverlays)));
}

TEST_F(Overlays, BlackBarsComeAndGoWithAScene) {
    // Draws go on from where the last call stopped: after 10 the bars are incomplete, after 20
    // they fill 16 rows at the top and at the bottom. Five draws after control returns they must
    // already be shrinking.
    const auto barsAfter = [](int32_t frameCount) {
        for (int32_t i = 0; i < frameCount; ++i) drawRoomView();
        return isBlack(shown({0, 0, 320, 16})) && isBlack(shown({0, 160, 320, 16}));
    };
    Friar::takeControlFromPlayer();
    EXPECT_FALSE(barsAfter(10));
    EXPECT_TRUE(barsAfter(10));
    Friar::giveControlToPlayer();
    EXPECT_FALSE(barsAfter(5));
}

TEST_F(Overlays, AClueShowsForItsFramesInTheCorner) {
    Clues::showClueAnimation(Clues::TheWell, 3);
    // Each paint uses up one of the three frames, so the order of these checks matters: the left
    // half, the corner and the whole picture are looked at in turn, and the fourth paint finds
    // nothing left.
    EXPECT_TRUE(isBlack(painted(Clues::paintClueAnimation, {0, 0, 160, 208})));
    EXPECT_EQ(Clues::clueFramesLeft(), 2);
    EXPECT_FALSE(isBlack(painted(Clues::paintClueAnimation, {304, 8, 8, 32})));
    EXPECT_FALSE(isBlack(painted(Clues::paintClueAnimation)));
    EXPECT_TRUE(isBlack(painted(Clues::paintClueAnimation)));
}

TEST_F(Overlays, TheScoreboardComesBackAfterAFullScreenClue) {
    steps(10);
    const Pixels before = shown(ScoreboardBand);
    Clues::showClueAnimation(Clues::BurningKeep, 4);
    // Uses up the clue, which covers the scoreboard too. What follows must bring back the same
    // band, pixel for pixel.
    frames(4);
    EXPECT_NE(shown(ScoreboardBand), before);
    frames();
    EXPECT_EQ(shown(ScoreboardBand), before);
}

TEST_F(Overlays, TheWipeStripesTheViewThenBlacksItOutAndSparesTheScoreboard) {
    steps(10);
    const Pixels band = shown(ScoreboardBand);
    SpiralWipe::startWhiteSpiralWipe();
    framesUntil([] { return SpiralWipe::sideCount >= 16; });
    constexpr uint32_t White = 0xFFFFFF;
    // One column at the top of the view, caught in mid-wipe: stripes two pixels wide, black and
    // white by turns.
    EXPECT_THAT(shown({100, 0, 1, 8}), testing::ElementsAre(0, 0, White, White, 0, 0, White, White));

    EXPECT_LT(framesUntil([] { return !SpiralWipe::running; }, 200), 200);
    EXPECT_TRUE(isBlack(shown(WholeView)));
    EXPECT_EQ(shown(ScoreboardBand), band);
    // The black is not lasting: once the wipe is over, the room is drawn again.
    frames();
    EXPECT_FALSE(isBlack(shown(WholeView)));
}

TEST_F(Overlays, TheDeveloperPanelWritesItsLinesOnlyWhenSwitchedOn) {
    EXPECT_TRUE(isBlack(painted(DeveloperPanel::paintDebugPanel)));
    DeveloperPanel::panelOn = true;
    // Gives the second line a known value: the panel writes Nowhere in hexadecimal, as FFFFFFFF.
    friar().reached = Destination::Nowhere;
    const auto twoOfItsLines = [](JGraphics& graphics) {
        graphics.color = colorWhite;
        graphics.drawString(u"Personanje = Ostrevan", 8, 18);
        graphics.drawString(u"Destino ha llegado = FFFFFFFF", 8, 118);
    };
    // Bands of ten rows around the baselines 18 and 118, so that the panel's other lines do not
    // enter the comparison.
    for (const Rect line : {Rect{0, 10, 320, 10}, Rect{0, 110, 320, 10}}) {
        EXPECT_EQ(painted(DeveloperPanel::paintDebugPanel, line), painted(twoOfItsLines, line));
    }
}

using MissingOverlays = Presenting;

// Uses Presenting itself, since SetUp in Overlays would start the game before the files could be
// removed.
TEST_F(MissingOverlays, AreSkippedAndAClueStillRunsItsCourse) {
    for (const char* name : {"anim", "pistas.png", "luzVela.png", "sleep.png", "cam.png", "marco2.png",
                             "mapas.png", "pergamino_mapa.png"}) {
        removeResource(name);
    }
    const std::string errors = errorsDuring([this] {
        startAlone();
        visit(InTheCorridor, 1, Hour::Compline);
        Halos::addLightSource(100, 100);
        Clues::hintIndex = 0;
        Clues::showClueAnimation(Clues::TheGirl, 10);
        // The count must run down from 10 to 0 even with no picture to draw, or the clue would not
        // end.
        for (int32_t frame = 0; frame < 10; ++frame) drawRoomView();
        EXPECT_EQ(Clues::clueFramesLeft(), 0);
        // With all cells known, the painter has to deal with the missing map pictures for the
        // whole floor.
        ExploredMap::visited.fill(true);
        ExploredMap::paintExploredMap(friar(), *Game::graphics);
    });
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("Excepcion")));
}

}  // namespace
