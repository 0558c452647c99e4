/*
 * Starts the whole shell on the headless platform and checks the order of its start-up, the log it
 * writes and the ways it ends. `start` opens the window, runs the statics hook and then the game
 * hook; an exception in either closes the platform and makes `start` return false.
 */
#include <gmock/gmock.h>

#include "native/frame_loop.h"
#include "native/in_shell.h"
#include "rt/console.h"
#include "support/headless.h"

namespace {

using StartUp = InShell;

TEST_F(StartUp, SetsTheGameUpOnAnOpenWindowWithTheArgumentsThatAreNoOptions) {
    std::vector<std::string> steps;
    onInitStatics = [&] { steps.emplace_back(Headless::state.open ? "statics" : "too early"); };
    onStartGame = [&](const JArr<jstring>& arguments) {
        steps.emplace_back("game");
        EXPECT_TRUE(arguments == JArr<jstring>({u"fr", u"ñ"}));
    };
    ASSERT_TRUE(start({"fr", "-scale=3", "ñ", "-fullscreen"}));

    EXPECT_THAT(steps, testing::ElementsAre("statics", "game"));
    // The picture of 320x208, enlarged three times.
    EXPECT_EQ(std::pair(screenImage->width, screenImage->height), std::pair(960, 624));
    EXPECT_FALSE(Headless::state.fullscreen) << "the game's window object does that";
    EXPECT_FALSE(folder.has("MorvekTessaron.log"));
}

TEST_F(StartUp, LogsTheArchiveAndTheDefaults) {
    // The length is given because the bytes hold zeros, and a plain literal would end at the first
    // of them.
    folder.write("MorvekTessaron.dat", std::string("MVTS\0\0\0\1\0\0\0\0", 12));
    // Must be gone afterwards: the log is written anew, not appended to.
    folder.write("MorvekTessaron.log", "an older log");
    ASSERT_TRUE(start({"-log"}));
    EXPECT_EQ(folder.read("MorvekTessaron.log"),
              "MorvekTessaron 0.3\nrecursos: MorvekTessaron.dat\nventana 640x416 (escala 2)\n"
              "renderer pedido: (por defecto)\nrenderer abierto: desconocido\njoystick: ninguno\n");
}

TEST_F(StartUp, GoesOnWhenTheLogCannotBeWritten) {
    baseDir = folder.path("missing/");
    EXPECT_EQ(errorsDuring([&] { EXPECT_TRUE(start({"-log"})); }), "");
}

TEST_F(StartUp, FailsAndClosesTheWindowOnAnException) {
    onInitStatics = throwNullPointer;
    onStartGame = [](const JArr<jstring>&) { ADD_FAILURE() << "the game was started"; };
    EXPECT_EQ(errorsDuring([&] { EXPECT_FALSE(start()); }), "Excepcion: NullPointerException\n");
    EXPECT_FALSE(Headless::state.open);
}

TEST_F(StartUp, AnExceptionTearsDownOnlyThePlatformAndNotAsAnEnd) {
    onStartGame = [](const JArr<jstring>&) { throwNullPointer(); };
    EXPECT_EQ(errorsDuring([&] { EXPECT_FALSE(start()); }), "Excepcion: NullPointerException\n");
    EXPECT_EQ(Headless::state.shutdowns, 1);
    // The program ends here; the teardown of a normal end has not run.
    shutdownHook();
    // The hook still had work to do, so the failed start did not use up the one shutdown of a
    // normal end.
    EXPECT_EQ(Headless::state.shutdowns, 2);
}

TEST_F(StartUp, InstallsAnExitHookThatShutsDownOnce) {
    ASSERT_TRUE(start());
    exitHook();
    EXPECT_FALSE(Headless::state.open);
    // Comes after the exit hook as the program ends, and must then do nothing more.
    shutdownHook();
    EXPECT_EQ(Headless::state.shutdowns, 1);
}

}  // namespace
