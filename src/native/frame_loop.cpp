/*
 * Runs the game in passes: handle events, paint a frame, present it, then sleep for what is left
 * of the period. prepareFrameLoop makes the screen image and clears the window pointer, so it must
 * run before the window is set and before the first pass. A quit request only clears a flag, which
 * is read between passes and again right after the events.
 */
#include "native/frame_loop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "native/frame.h"
#include "native/input.h"
#include "native/platform.h"
#include "rt/exception.h"
#include "rt/file_handle.h"
#include "rt/graphics.h"

std::unique_ptr<JImage> screenImage;
JLib_JFrame* windowObject = nullptr;
bool mainLoopRunning = true;

namespace {

/// Milliseconds between passes while there is no window object to ask.
constexpr int32_t IdlePeriod = 100;
/// Pictures are never presented this few milliseconds apart; a faster game paints the rest unseen.
constexpr int32_t TooSoonToPresent = 15;

/// The file that MORVEK_FRAMETIME names, if any: a line for every paint.
class FrameTimeFile {
public:
    void record(std::chrono::nanoseconds paintTime, const JLib_JFrame& window, bool presented) {
        // The variable is looked up at the first paint only; if it is unset or the file fails to
        // open, later calls write nothing.
        if (!std::exchange(tried, true)) {
            if (const char* path = std::getenv("MORVEK_FRAMETIME")) file = openFile(path, "w");
        }
        if (!file) return;
        const auto microseconds = static_cast<int32_t>(paintTime / std::chrono::microseconds(1));
        std::fprintf(file.get(), "%ld %d %d %d\n", static_cast<long>(microseconds), window.framePeriod(),
                     window.currentScreen(), presented ? 1 : 0);
    }

private:
    bool tried = false;
    FileHandle file;
};

FrameTimeFile frameTimeFile;
uint64_t lastPresentTime = 0;

void paintFrame(JLib_JFrame& window) {
    JGraphics screenGraphics(screenImage.get());
    printingExceptions([&] { window.paint(screenGraphics); });
}

void makeFrame(JLib_JFrame& window) {
    const uint64_t now = tickCount();
    // At a period of 10, a picture presented at 0 is followed by an unseen one at 10 and a
    // presented one at 20. Periods above 15 present every time.
    const bool presented =
        window.framePeriod() > TooSoonToPresent || now - lastPresentTime > TooSoonToPresent;

    // The paint still runs when its picture will not be shown, so whatever the window does in it
    // keeps its pace.
    screenImage->suppressDrawing = !presented;
    const auto paintStart = std::chrono::steady_clock::now();
    paintFrame(window);
    frameTimeFile.record(std::chrono::steady_clock::now() - paintStart, window, presented);
    screenImage->suppressDrawing = false;

    if (presented) {
        presentFrame(screenImage->pixels, screenImage->width, screenImage->height);
        // Takes the time from before the paint, so the gap is measured between frame starts,
        // whatever the paint took.
        lastPresentTime = now;
    }
}

}  // namespace

void prepareFrameLoop(int32_t width, int32_t height) {
    screenImage = std::make_unique<JImage>(width, height, JImage::Opaque);
    windowObject = nullptr;
    mainLoopRunning = true;
    frameTimeFile = {};
    lastPresentTime = 0;
}

void runFramePass() {
    const uint64_t start = tickCount();
    pumpEvents();
    // An event may have asked to quit, and then no further frame is painted.
    if (!mainLoopRunning) return;
    if (windowObject) makeFrame(*windowObject);

    // Time lost in a slow frame is not caught up.
    const int32_t period = windowObject ? windowObject->framePeriod() : IdlePeriod;
    // With period 40, a pass of 25 ms sleeps 15 and one of 50 not at all. The signed type keeps
    // the comparison and the subtraction signed.
    const auto elapsed = static_cast<int64_t>(tickCount() - start);
    if (elapsed < period) sleepMs(static_cast<int32_t>(period - elapsed));
}

void runFrameLoop() {
    while (mainLoopRunning) {
        runFramePass();
    }
}

void requestQuit() {
    mainLoopRunning = false;
}
