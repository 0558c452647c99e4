/*
 * Runs frame passes against a clock that the loop's sleep or a test moves on, so that pacing can
 * be checked to the millisecond. A pass lets the window paint, presents the frame if at least 16
 * ms have gone by since the last one presented, and sleeps for the rest of the period. The tests
 * watch `state.framesPresented`, `state.clock` and the test window's count of paints.
 */
#include "native/frame_loop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "native/host/host.h"
#include "native/in_shell.h"
#include "rt/graphics.h"
#include "support/headless.h"

namespace {

using Headless::state;

class FrameLoop : public InShell {
protected:
    void SetUp() override { ASSERT_TRUE(start({"-scale=1"})); }

    /// For each pass, "1" if its frame was presented and "0" if not.
    static std::string runPasses(int32_t count) {
        std::string presented;
        for (int32_t pass = 0; pass < count; ++pass) {
            const int32_t before = state.framesPresented;
            runFramePass();
            presented += std::to_string(state.framesPresented - before);
        }
        return presented;
    }
};

TEST_F(FrameLoop, PaintsEveryFrameButPresentsAtMostOneIn16Milliseconds) {
    const std::pair<int32_t, std::string> cases[] = {
        {16, "111111111"}, {15, "101010101"}, {8, "101010101"}, {5, "100010001"}};
    for (const auto& [period, presented] : cases) {
        // The jump puts the last presented frame well into the past, so each case starts with a 1.
        // At a period of 5 the passes then fall at 0, 5, 10, 15 and 20, and the first to reach 16
        // is the fifth: "10001".
        const uint64_t start = state.clock += 1000;
        window.period = period;
        window.paints = 0;
        EXPECT_EQ(runPasses(9), presented) << period;
        EXPECT_EQ(window.paints, 9);
        EXPECT_EQ(state.clock - start, 9U * period);
    }
}

TEST_F(FrameLoop, SkipsTheDrawingOfAFrameThatIsNotPresented) {
    window.period = 5;
    state.clock = 1000;
    window.onPaint = [&](JGraphics& graphics) {
        // Only the first paint is red. Paints 2 to 4 do run and ask for blue, but on frames that
        // are not presented, so the pixel keeps its red.
        graphics.color = window.paints == 1 ? colorRed : colorBlue;
        graphics.fillRect(0, 0, 1, 1);
    };
    ASSERT_EQ(runPasses(4), "1000");
    EXPECT_EQ(screenImage->pixels[0], colorRed);
    EXPECT_FALSE(screenImage->suppressDrawing);
    ASSERT_EQ(runPasses(1), "1");
    EXPECT_EQ(screenImage->pixels[0], colorBlue);
}

TEST_F(FrameLoop, SleepsWhatIsLeftOfThePeriodThatThePaintChoseAndCatchesNothingUp) {
    const auto lengthOfPass = [&](uint64_t paintTime, int32_t period) {
        window.onPaint = [&](JGraphics&) {
            state.clock += paintTime;
            window.period = period;
        };
        const uint64_t start = state.clock;
        runFramePass();
        return state.clock - start;
    };
    EXPECT_EQ(lengthOfPass(10, 33), 33U);
    EXPECT_EQ(lengthOfPass(50, 33), 50U);
    // The 17 ms by which the paint before ran over are not taken off this pass.
    EXPECT_EQ(lengthOfPass(0, 33), 33U);
}

TEST_F(FrameLoop, GoesOnWithFreshGraphicsAfterAPaintThatThrows) {
    window.onPaint = [&](JGraphics& graphics) {
        EXPECT_FALSE(graphics.clipSet);
        graphics.setClip(1, 1, 1, 1);
        if (window.paints == 1) throwNullPointer();
    };
    EXPECT_EQ(errorsDuring([] { EXPECT_EQ(runPasses(2), "11"); }), "Excepcion: NullPointerException\n");
}

TEST_F(FrameLoop, TimesEachPaintWithThePeriodAndScreenThatItLeft) {
    setenv("MORVEK_FRAMETIME", folder.path("frames").c_str(), 1);
    window.onPaint = [&](JGraphics&) {
        // Real time, which `state.clock` does not follow; it gives the first number on each line
        // its four digits or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        window.period = 5;
        window.screen = 150 + window.paints;
    };
    runPasses(2);
    unsetenv("MORVEK_FRAMETIME");
    ASSERT_TRUE(start()) << "which closes the file";
    EXPECT_THAT(folder.read("frames"), testing::MatchesRegex("[0-9]{4,7} 5 151 1\n[0-9]{4,7} 5 152 0\n"));
}

TEST_F(FrameLoop, GoesOnWhenTheFrameTimeFileCannotBeOpened) {
    setenv("MORVEK_FRAMETIME", folder.path("missing/frames").c_str(), 1);
    EXPECT_EQ(errorsDuring([] { EXPECT_EQ(runPasses(2), "11"); }), "");
    unsetenv("MORVEK_FRAMETIME");
}

TEST_F(FrameLoop, EndsBeforeTheNextPaintOnTheBreakSignal) {
    Host::watchBreakSignal();
    window.onPaint = [&](JGraphics&) {
        if (window.paints == 3) std::raise(SIGINT);
        // Reached only if the signal was missed, to end the loop rather than hang.
        if (window.paints > 3) requestQuit();
    };
    runFrameLoop();
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(window.paints, 3);
}

}  // namespace
