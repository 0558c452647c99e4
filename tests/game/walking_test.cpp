/*
 * Tests how characters move over the ground: the friar under classic keys, directional keys and
 * the mouse, scripted walkers, and the novice who follows. Each test builds walls and flights
 * round (X, Y) on a small map, places the characters, feeds in input or a destination, and
 * compares the cell and height where they end up. A character covers two cells by two and his
 * position is the south-east one, which explains most of the expected numbers. Loops that reuse
 * the map call map.emplace() first, so that nothing built for the last round remains.
 */
#include "game/cast/friar.h"
#include "game/engine/characters.h"
#include "game/on_small_map.h"
#include "native/input.h"
#include "presentation/screens/pause_menu.h"

namespace {

/// The middle of a screen that is seen with camera 1; the one to its west has camera 2.
constexpr int32_t X = 136;
// At (136, 152) camera 1 shows west as up on the screen and east as down, which decides the keys
// and click offsets used below.
constexpr int32_t Y = 152;

class Walking : public OnSmallMap {
protected:
    /// A landing of height 4, reached by three steps that begin 3 cells from (X, Y) in that direction.
    void buildFlight(Orientation up) {
        const Offset step = Game::stepVectors.row(up);
        // Distances 3, 4 and 5 get heights 1, 2 and 3, and 6 to 10 get 4, so the landing is five
        // cells deep.
        for (int32_t distance = 3; distance <= 10; ++distance) {
            const int32_t x = X + step.dx * distance;
            const int32_t y = Y + step.dy * distance;
            // Each strip is one cell deep and nine wide. For a flight to the east, across is 0 and
            // along is 4, so the strip spans y - 4 to y + 4 at a single x.
            const int32_t across = step.dx == 0 ? 4 : 0;
            const int32_t along = 4 - across;
            map->ground(0, x - across, y - along, x + across, y + along, std::min(distance - 2, 4));
        }
    }

    // The height is the caller's expectation and is not read from the map.
    static Position ahead(Orientation direction, int32_t distance, int32_t height) {
        const Offset step = Game::stepVectors.row(direction);
        return {X + step.dx * distance, Y + step.dy * distance, height};
    }

    /// Holds the left button down on the side of the friar that lies in that direction, or lets it go.
    static void mouseTowards(Orientation direction, bool down) {
        // The quadrants of the view round him, numbered as the directions that they stand for.
        const int32_t quadrant = quartersBetween(Game::cameraOrientation, direction);
        const bool right = quadrant == East || quadrant == North;
        const bool above = quadrant == North || quadrant == West;
        const Sprite& sprite = Game::spriteOf(friar());
        // The spot is worked out afresh from the sprite at each call, so a release lands beside
        // the friar even after he has walked. Under camera 1, west is the upper right quadrant and
        // east the lower left.
        dispatchMouseButton(sprite.x * 4 + 12 + (right ? 20 : -20), sprite.y + (above ? -10 : 10), false,
                            down);
    }

    static void click(int32_t dx, int32_t dy, bool rightButton, int32_t count) {
        const Sprite& sprite = Game::spriteOf(friar());
        const int32_t x = sprite.x * 4 + 12 + dx;
        dispatchMouseButton(x, sprite.y + dy, rightButton, true);
        steps(count);
        dispatchMouseButton(x, sprite.y + dy, rightButton, false);
        // Lets him finish a step that is already under way, so that the position read afterwards
        // is final.
        settle();
    }
};

TEST_F(Walking, UpTakesFourStepsACellAndAWallStopsHim) {
    map->wall(0, X + 5, Y - 8, X + 5, Y + 7);
    standAt({East, X, Y, 0});
    hold(Key::Up, 12);
    EXPECT_EQ(friar().position(), (Position{X + 3, Y, 0}));
    // Forty steps would be ten cells, but the wall at X + 5 allows only one more, to X + 4.
    hold(Key::Up, 40);
    EXPECT_EQ(friar().position(), (Position{X + 4, Y, 0}));
}

TEST_F(Walking, EachPressTurnsOnceHoweverShortOrLong) {
    standAt({East, X, Y, 0});
    tap(Key::Left);
    settle();
    EXPECT_EQ(friar().orientation, North);

    // A key that repeats while it is held must count as one press. Ten separate turns to the right
    // from north would leave him facing south, not east.
    for (int32_t repeat = 0; repeat < 10; ++repeat) {
        press(Key::Right);
        steps();
    }
    release(Key::Right);
    EXPECT_EQ(friar().orientation, East);
}

TEST_F(Walking, DizzinessReversesBothControlModes) {
    standAt({East, X, Y, 0});
    Friar::controlsReversed = true;
    Friar::fumesCounter = 100;
    tap(Key::Left);
    // Left now turns him to the right, from east to south.
    EXPECT_EQ(friar().orientation, South);

    // Under camera 1 the Up key is west.
    Game::keyboardControl = false;
    hold(Key::Up, 8);
    EXPECT_EQ(friar().orientation, East);
}

TEST_F(Walking, SlidesRoundACornerOnlyWithExtras) {
    struct Case {
        int32_t blockedY;
        bool extras;
        int32_t finalY;
    };
    enum class Control { Classic, Directional, Mouse };
    for (const Control control : {Control::Classic, Control::Directional, Control::Mouse}) {
        // He walks on rows Y - 1 and Y. A wall at Y blocks the southern one, so he slips north to
        // Y - 1; a wall at Y - 1 blocks the northern one, so he slips south to Y + 1. Without
        // extras he stays on Y and never gets past.
        for (const Case& test : {Case{Y, true, Y - 1}, Case{Y - 1, true, Y + 1}, Case{Y, false, Y}}) {
            SCOPED_TRACE(testing::Message()
                         << "control " << static_cast<int>(control) << ", wall at y " << test.blockedY);
            Game::keyboardControl = control == Control::Classic;
            map.emplace();
            map->wall(0, X + 2, test.blockedY, X + 2, test.blockedY);
            PauseMenu::showExtras = test.extras;
            standAt({East, X, Y, 0});
            if (control == Control::Mouse) {
                mouseTowards(East, true);
                steps(30);
                mouseTowards(East, false);
                settle();
            } else {
                // Under camera 1, east is down the screen.
                hold(control == Control::Classic ? Key::Up : Key::Down, 30);
            }
            EXPECT_EQ(friar().y, test.finalY);
            EXPECT_EQ(friar().x > X + 2, test.extras);
            EXPECT_EQ(friar().orientation, East);
        }
    }
}

TEST_F(Walking, DirectionalKeysAreDirectionsOnTheScreen) {
    Game::keyboardControl = false;
    const std::pair<Key::Code, Orientation> underCameraOne[] = {
        {Key::Right, North}, {Key::Up, West}, {Key::Left, South}, {Key::Down, East}};
    for (const auto& [key, direction] : underCameraOne) {
        // He starts with his back to the goal, so 2 steps go on the half turn and the other 8 on
        // two cells.
        standAt({turned(direction, HalfTurn), X, Y, 0});
        hold(key, 2 + 8);
        EXPECT_EQ(friar().position(), ahead(direction, 2, 0)) << key;
    }
}

TEST_F(Walking, AHeldDirectionKeepsItsCourseUnderTheNextCamera) {
    Game::keyboardControl = false;
    standAt({West, X, Y, 0});
    hold(Key::Up, 4 * 14);
    // The camera has changed on the way, and under the new one Up no longer stands for west. He
    // goes on west because the key was never let go.
    EXPECT_EQ(Game::cameraOrientation, 2);
    EXPECT_EQ(friar().position(), ahead(West, 14, 0));
}

TEST_F(Walking, LeftButtonWalksAndRightButtonOnlyTurns) {
    standAt({East, X, Y, 0});
    click(30, -10, false, 12);
    EXPECT_EQ(friar().position(), ahead(East, 0, 0)) << "classic control ignores the mouse";

    Game::keyboardControl = false;
    // The upper right is west under this camera. Twelve steps would be three cells of walking, but
    // the right button leaves him where he is.
    click(30, -10, true, 12);
    EXPECT_EQ(friar().orientation, West);
    EXPECT_EQ(friar().position(), ahead(West, 0, 0));

    click(30, 10, false, 8);
    EXPECT_EQ(friar().orientation, North);
    const Position stopped = friar().position();
    EXPECT_LT(stopped.y, Y);
    // Letting go of the button must end the walk for good, so he gets time to drift on if it did
    // not.
    steps(20);
    EXPECT_EQ(friar().position(), stopped);
}

TEST_F(Walking, TheFriarClimbsAndDescendsFlightsInEveryDirectionAndMode) {
    enum class Control { Classic, Directional, Mouse };
    for (const Control control : {Control::Classic, Control::Directional, Control::Mouse}) {
        for (const Orientation up : {East, North, West, South}) {
            SCOPED_TRACE(testing::Message() << "up " << up << ", control " << static_cast<int>(control));
            Game::keyboardControl = control == Control::Classic;
            map.emplace();
            buildFlight(up);
            const auto walkUntilHeight = [&](int32_t height) {
                // W walks the way he is facing even with directional keys, so one key serves all
                // four flights.
                const Key::Code key = control == Control::Classic ? Key::Up : Key::W;
                const Orientation facing = friar().orientation;
                control == Control::Mouse ? mouseTowards(facing, true) : press(key);
                EXPECT_TRUE(runUntil([&] { return friar().height == height; }, 60));
                control == Control::Mouse ? mouseTowards(facing, false) : release(key);
                // The height is reached in the middle of a step; only when that step is over must
                // he be off the slope.
                settle();
                EXPECT_FALSE(friar().onSlope);
            };
            // His position is the south-east one of the four cells under him.
            const int32_t lead = up == East || up == South ? 0 : -1;
            // He sees that the button is up on his next tick, which still takes him a step.
            const int32_t beyond = control == Control::Mouse ? 1 : 0;

            standAt({up, X, Y, 0});
            walkUntilHeight(4);
            EXPECT_EQ(friar().position(), ahead(up, 7 + lead + beyond, 4));

            friar().orientation = turned(up, HalfTurn);
            walkUntilHeight(0);
            EXPECT_EQ(friar().position(), ahead(up, 2 + lead - beyond, 0));
        }
    }
}

TEST_F(Walking, TurnedAboutOnAFlightByTheMouseHeCanWalkDownAgain) {
    Game::keyboardControl = false;
    buildFlight(East);
    standAt({East, X, Y, 0});
    press(Key::W);
    // Height 2 is the middle step, so there is still flight both above and below him when he
    // turns.
    ASSERT_TRUE(runUntil([] { return friar().height == 2; }, 60));
    release(Key::W);
    settle();

    // The right button turns him without a step, so he is still on the flight, now facing down it.
    click(30, -10, true, 4);
    ASSERT_EQ(friar().orientation, West);
    hold(Key::W, 12);
    EXPECT_EQ(friar().height, 0);
}

TEST_F(Walking, ScriptedWalkersTakeFlightsInEveryDirectionSeenOrUnseen) {
    // The first watcher stands near the flight and the second far away, where the walker is out of
    // view. Both must give the same result.
    for (const Place& watcher : {Place{East, X - 7, Y - 7, 0}, Place{East, 184, 40, 0}}) {
        for (const Orientation up : {East, North, West, South}) {
            SCOPED_TRACE(testing::Message() << "up " << up << ", friar at x " << watcher.x);
            map.emplace();
            buildFlight(up);
            standAt(watcher);
            // Distance 9 keeps both his cells on the landing in every direction: 8 and 9 to the
            // east or south, 9 and 10 to the north or west, where it ends.
            const Position top = ahead(up, 9, 4);
            sendWalker({East, X, Y, 0}, {South, top.x, top.y, 4});
            ASSERT_TRUE(walkerArrives());
            EXPECT_EQ(walker().position(), top);

            sendWalker({South, top.x, top.y, 4}, {West, X, Y, 0});
            ASSERT_TRUE(walkerArrives());
            EXPECT_EQ(walker().position(), ahead(up, 0, 0));
            EXPECT_FALSE(walker().onSlope);
        }
    }
}

TEST_F(Walking, ASingleStepFromAcrossAFlightIsWrittenAsTheTurnLeavesHim) {
    // Across a flight that rises to the east, a quarter turn leaves him facing along it: west is one lower.
    for (const auto& [way, rise] : {std::pair{West, -1}, std::pair{East, 1}}) {
        SCOPED_TRACE(testing::Message() << "towards " << way);
        map.emplace();
        buildFlight(East);
        standAt({East, X - 7, Y - 7, 0});
        sendWalker({East, X, Y, 0}, {South, X + 9, Y, 4});
        // Catches him halfway up, with a step down to 1 and a step up to 3 both possible.
        ASSERT_TRUE(runUntil([] { return walker().onSlope && walker().height == 2; }, 400));

        // It works through its lifetime, so it needs a name; an unnamed one would be gone before
        // the next line.
        const KeepCurrent keep;
        Game::select(walker());
        Game::turnCurrent(QuarterLeft);
        ASSERT_TRUE(walker().turnedOnSlope);
        // The commands have to be written while he is still in view, because the next lines take
        // him away from the ground they describe.
        Game::writeStepCommands(way);

        // Once the view has moved on, only the commands tell him how the ground goes.
        walker().x -= 100;
        ASSERT_FALSE(Game::currentInArea());
        // The first command only turns him to face along the flight and clears the mark; the
        // second takes the step that changes his height.
        Game::executeMoveCommand();
        ASSERT_EQ(walker().orientation, way);
        ASSERT_FALSE(walker().turnedOnSlope);
        Game::executeMoveCommand();
        EXPECT_EQ(walker().height, 2 + rise);
    }
}

TEST_F(Walking, ALedgeOfTwoIsNoStep) {
    map->ground(0, X + 2, Y - 8, X + 7, Y + 7, 2);
    standAt({East, X, Y, 0});
    hold(Key::Up, 30);
    // He stops at X + 1, with the ledge beginning in the next cell.
    EXPECT_EQ(friar().position(), (Position{X + 1, Y, 0}));
    standAt({West, X + 5, Y, 2});
    hold(Key::Up, 30);
    // From above he stops at X + 3, because his western cell is then X + 2, the last one of the
    // ledge.
    EXPECT_EQ(friar().position(), (Position{X + 3, Y, 2}));
}

class Following : public Walking {
protected:
    void standTogether(const Place& friars, const Place& novices) {
        Novice::withheld = false;
        put(Who::Novice, novices);
        standAt(friars);
    }
};

TEST_F(Following, TheNoviceKeepsTwoCellsBehindAcrossScreens) {
    standTogether({West, X, Y, 0}, {West, X + 2, Y, 0});
    // Two cells is already the right distance, so he must not have moved.
    EXPECT_EQ(novice().x, X + 2);
    hold(Key::Up, 4 * 20);
    steps(20);
    // The friar has gone 20 cells west, so two behind him is 18. The extra steps let the novice
    // close up.
    EXPECT_EQ(novice().position(), ahead(West, 18, 0));
}

TEST_F(Following, TheNoviceCatchesUpFromAfar) {
    standTogether({West, X, Y, 0}, {West, X + 40, Y - 14, 0});
    // The novice starts 54 cells away, counted along both axes, while the friar stands still.
    EXPECT_TRUE(runUntil([] { return std::abs(novice().x - X) + std::abs(novice().y - Y) <= 3; }));
}

TEST_F(Following, TheNoviceGivesWayInAPassage) {
    for (const bool classic : {true, false}) {
        Game::keyboardControl = classic;
        map.emplace();
        // The walls leave rows Y - 1 and Y, just the width of one character. The novice stands
        // between the friar and the eastern end, so the friar gets out only if he makes room.
        map->wall(0, X - 8, Y - 2, X + 3, Y - 2);
        map->wall(0, X - 8, Y + 1, X + 3, Y + 1);
        standTogether({East, X - 4, Y, 0}, {West, X - 2, Y, 0});
        // Under camera 1, east is down the screen.
        hold(classic ? Key::Up : Key::Down, 100);
        EXPECT_GT(friar().x, X + 3) << classic;
    }
}

TEST_F(Following, TheNoviceClearsAPassageThatASceneNeeds) {
    map->wall(0, X - 8, Y - 2, X + 3, Y + 1);
    // Carved out of the solid block, so it has to come after the wall. The west end stays closed,
    // which leaves the way past the novice as the only exit.
    map->ground(0, X - 5, Y - 1, X + 3, Y, 0);
    standTogether({East, X - 4, Y, 0}, {West, X - 2, Y, 0});
    Friar::sendFriarTo(FriarPlace::Jar);
    EXPECT_TRUE(runUntil([] { return friar().x > X + 3; }, 400));
}

TEST_F(Following, TheNoviceLeavesACellThatASceneNeeds) {
    standTogether({East, X, Y, 0}, {West, X + 2, Y, 0});
    Friar::takeControlFromPlayer();
    steps(100);
    // Left alone he stays on this cell, so if the walker can reach it below, it is because the
    // novice has made way.
    ASSERT_EQ(novice().x, X + 2);
    sendWalker({East, X - 4, Y + 4, 0}, {West, X + 2, Y, 0});
    EXPECT_TRUE(walkerArrives(200));
}

TEST_F(Following, DownOrSpaceSendsTheNoviceTheWayThatTheFriarFaces) {
    for (const bool classic : {true, false}) {
        Game::keyboardControl = classic;
        const Key::Code key = classic ? Key::Down : Key::Space;
        for (const Orientation facing : {East, North, West, South}) {
            const Position start = ahead(facing, 2, 0);
            standTogether({facing, X, Y, 0}, {facing, start.x, start.y, 0});
            press(key);
            // He starts two cells ahead and must get four further while the key is held. The friar
            // must not take a step himself, which the check after the release makes sure of.
            EXPECT_TRUE(runUntil([&] { return novice().position() == ahead(facing, 6, 0); }, 30))
                << facing << classic;
            release(key);
            EXPECT_EQ(friar().position(), ahead(facing, 0, 0));
        }
    }
}

}  // namespace
