/*
 * Feeds keys, mouse buttons and joystick movements to the shell's input side and reads the notes
 * that the test window makes of them. Joysticks go through `JoystickKeys`, which turns axes and
 * hats into arrow keys that several sources can hold at once. A last test covers the flipping and
 * enlarging of cursor pictures.
 */
#include "native/input.h"

#include <gmock/gmock.h>

#include "native/cursor_picture.h"
#include "native/in_shell.h"
#include "native/joystick_keys.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public InShell {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    JoystickKeys sticks;
};

TEST_F(Input, IsDroppedUntilThereIsAWindowObject) {
    // Runs during start-up, before the game has handed over its window object.
    onStartGame = [](const JArr<jstring>&) { dispatchKey(Key::Space, 0, true); };
    ASSERT_TRUE(start());
    EXPECT_THAT(window.takeInput(), IsEmpty());
}

TEST_F(Input, GoesOnAfterAHandlerThrows) {
    window.onInput = throwNullPointer;
    const std::string errors = errorsDuring([] {
        dispatchKey(Key::Enter, 0, false);
        dispatchMouseButton(3, 4, true, true);
    });
    EXPECT_EQ(errors, "Excepcion: NullPointerException\nExcepcion: NullPointerException\n");
    EXPECT_THAT(window.takeInput(), ElementsAre("-10", "press 3,4 3"));
}

TEST_F(Input, AStickPressesArrowsOutsideItsDeadZone) {
    // 12000 itself still lies inside the dead zone, and the third axis steers nothing even at its
    // limit.
    sticks.moveAxis(0, 0, 12000);
    sticks.moveAxis(0, 1, -12000);
    sticks.moveAxis(0, 2, 32767);
    EXPECT_THAT(window.takeInput(), IsEmpty());

    sticks.moveAxis(0, 0, -12001);
    // Left is already held, so moving further out does not press it again.
    sticks.moveAxis(0, 0, -32768);
    sticks.moveAxis(0, 1, -12001);
    EXPECT_THAT(window.takeInput(), ElementsAre("+37", "+38"));

    sticks.moveAxis(0, 0, 12001);
    sticks.moveAxis(0, 1, 12001);
    EXPECT_THAT(window.takeInput(), ElementsAre("-37", "+39", "-38", "+40"));
}

TEST_F(Input, ADirectionIsHeldUntilTheLastJoystickLeavesIt) {
    sticks.moveAxis(1, 0, -20000);
    sticks.moveHat(1, JoystickKeys::Left);
    sticks.moveHat(2, JoystickKeys::Left | JoystickKeys::Down);
    // Both hats still hold left, so centring the axis releases nothing.
    sticks.moveAxis(1, 0, 0);
    EXPECT_THAT(window.takeInput(), ElementsAre("+37", "+40"));

    sticks.unplug(2);
    EXPECT_THAT(window.takeInput(), ElementsAre("-40"));
    sticks.moveHat(1, 0);
    EXPECT_THAT(window.takeInput(), ElementsAre("-37"));
}

TEST(CursorPicture, IsFlippedForEachShapeAndEnlarged) {
    const std::vector<uint32_t> drawn{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(cursorPicture(drawn, 3, 0, 1), drawn);
    // Shape 1 swaps the rows, shape 2 reverses both rows and columns, and shape 3 mirrors each
    // row; at scale 2 a pixel becomes a 2x2 block.
    EXPECT_THAT(cursorPicture(drawn, 3, 1, 1), ElementsAre(4, 5, 6, 1, 2, 3));
    EXPECT_THAT(cursorPicture(drawn, 3, 2, 1), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_THAT(cursorPicture(drawn, 3, 3, 2), ElementsAre(3, 3, 2, 2, 1, 1, 3, 3, 2, 2, 1, 1,  //
                                                           6, 6, 5, 5, 4, 4, 6, 6, 5, 5, 4, 4));
}

}  // namespace
