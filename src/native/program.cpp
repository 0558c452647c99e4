/*
 * Runs the process from arguments to exit status. Start-up reads the options, makes the screen
 * image, opens the platform and then sets up the game, each step using what the one before left.
 * After that the frame loop runs until it is asked to quit. Shutdown can be reached from the
 * normal end or through `exitHook`, and a flag lets only the first call act.
 */
#include "native/program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "native/audio.h"
#include "native/frame_loop.h"
#include "native/host/host.h"
#include "native/options.h"
#include "native/platform.h"
#include "rt/console.h"
#include "rt/exception.h"
#include "rt/file_handle.h"
#include "rt/resources.h"

namespace {

bool shutdownDone = false;

std::string baseDirectory() {
    const char* chosen = std::getenv("MORVEK_DIR");
    // The variable's value gets its separator here; the host's folder already ends in one.
    return chosen ? std::string(chosen) + "/" : Host::programDirectory();
}

std::vector<std::string> gatherArguments(int argc, char** argv) {
    // Any command-line argument rules out the icon's tool types.
    if (argc > 1) return {argv + 1, argv + argc};
    if (Host::startedFromDesktop()) return argumentsFromToolTypes(Host::iconToolTypes());
    return {};
}

void writeStartupLog() {
    const FileHandle log = openFile(resolvePath("MorvekTessaron.log"), "w");
    // A log that cannot be opened is skipped, and the program starts without it.
    if (!log) return;
    std::fprintf(log.get(),
                 "MorvekTessaron 0.3\nrecursos: %s\nventana %dx%d (escala %d)%s\n"
                 "renderer pedido: %s\nrenderer abierto: %s\n",
                 hasDataFile() ? "MorvekTessaron.dat" : "carpeta res/", screenImage->width,
                 screenImage->height, windowScale, startFullscreen ? ", pantalla completa" : "",
                 requestedRenderer.empty() ? "(por defecto)" : requestedRenderer.c_str(),
                 rendererDescription().c_str());
    const std::string joysticks = joystickNames();
    std::fprintf(log.get(), "joystick: %s\n", joysticks.empty() ? "ninguno" : joysticks.c_str());
}

JArr<jstring> toTextArray(const std::vector<std::string>& texts) {
    JArr<jstring> array(static_cast<int32_t>(texts.size()));
    std::ranges::transform(texts, array.begin(), jstringFromUtf8);
    return array;
}

}  // namespace

int runProgram(int argc, char** argv, const GameEntry& game) {
    Host::watchBreakSignal();
    // Must be set before `startProgram`, which relies on it.
    baseDir = baseDirectory();
    if (!startProgram(gatherArguments(argc, argv), game)) return EXIT_FAILURE;
    runFrameLoop();
    shutdownHook();
    return EXIT_SUCCESS;
}

bool startProgram(const std::vector<std::string>& arguments, const GameEntry& game) {
    const std::vector<std::string> gameArguments = readOptions(arguments);
    // Needs the scale that `readOptions` has just set, and makes the image whose size the window
    // takes: a scale of 2 doubles both sides of the picture.
    prepareFrameLoop(windowScale * PictureWidth, windowScale * PictureHeight);
    // Fullscreen is left to the game, whose window object keeps track of it.
    if (!initPlatform(screenImage->width, screenImage->height, false, "Morvek Tessaron")) {
        std::fputs("no se pudo abrir la pantalla\n", stderr);
        return false;
    }
    // Written only now because it names the renderer and joysticks that were actually opened.
    if (writeLog) writeStartupLog();
    shutdownDone = false;
    exitHook = shutdownHook;

    printingExceptions([&] {
        game.initStatics();
        // If set-up throws, this assignment never happens and `windowObject` stays null, which is
        // how the failure is noticed below.
        windowObject = &game.startGame(toTextArray(gameArguments));
    });
    // The platform's shutdown closes the audio device with everything else, and the program ends at once.
    if (!windowObject) shutdownPlatform();
    return windowObject != nullptr;
}

void shutdownHook() {
    if (std::exchange(shutdownDone, true)) return;
    // The audio goes first, while the platform it plays through is still open.
    shutdownAudio();
    shutdownPlatform();
}
