// Times every pass of the recorded game at scale 2 against the yardstick, and weighs the process.
//
// All times are the thread's CPU time, which other work on the machine disturbs least. The yardstick is taken
// in short bursts throughout the game, so both sides meet the same conditions, and both with warm caches.

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "game/engine/game.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/walkthrough.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/spiral_wipe.h"
#include "replay/benchmark/yardstick.h"
#include "replay/blind/replay.h"
#include "support/headless.h"

namespace {

// The bars.
constexpr double MostAtMedian = 1.5;
constexpr double MostAt99th = 6;
constexpr double MostMegabytes = 256;

constexpr double Megabyte = 1 << 20;

/// In microseconds.
double threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double timeOf(const auto& action) {
    const double start = threadTime();
    action();
    return threadTime() - start;
}

/// The times of one kind of pass.
class Times {
public:
    explicit Times(const char* kind) : name(kind) {}

    void add(double time, int32_t pass) {
        times.push_back(time);
        if (time <= worst) return;
        worst = time;
        whenWorst = "pass " + std::to_string(pass) + ", " + describeHour();
    }

    double percentile(size_t percent) {
        if (times.empty()) return 0;
        std::ranges::sort(times);
        return times[(times.size() - 1) * percent / 100];
    }

    void print() {
        std::printf("%-18s %7zu %8.1f %8.1f %8.1f  %s\n", name, times.size(), percentile(50), percentile(99),
                    worst, whenWorst.c_str());
    }

private:
    const char* name;
    std::vector<double> times;
    double worst = 0;
    std::string whenWorst;
};

struct Timings {
    Times yardstick{"yardstick"};
    Times outsidePlay{"slides, parchments"};
    Times play{"play"};
    // The passes of play once more, by what happens in them.
    Times newFilm{"  a new animation"};
    Times newTint{"  a new tint"};
    Times newScreen{"  a new screen"};
    Times plain{"  none of these"};

    void print() {
        std::printf("%-18s %7s %8s %8s %8s\n", "microseconds", "count", "median", "99th", "worst");
        for (Times* times : {&yardstick, &outsidePlay, &play, &newFilm, &newTint, &newScreen, &plain}) {
            times->print();
        }
    }
};

bool isInPlay() {
    return Player::isPlaying() && !Game::pictureShowRunning && !Game::menuOpen && !SpiralWipe::running;
}

void timePass(Replay& replay, Timings& timings) {
    const int32_t pass = replay.passCount();
    const int32_t screen = Game::currentScreen;
    const Tint tint = TintedImages::tint;
    const JImage* film = Clues::animationImage;
    const bool inPlay = isInPlay();
    const double time = timeOf([&] { replay.pass(); });
    if (!inPlay) return timings.outsidePlay.add(time, pass);

    timings.play.add(time, pass);
    if (Clues::animationImage != film && Clues::animationImage) return timings.newFilm.add(time, pass);
    if (TintedImages::tint != tint) return timings.newTint.add(time, pass);
    if (Game::currentScreen != screen) return timings.newScreen.add(time, pass);
    timings.plain.add(time, pass);
}

/// True when the times are within the bars.
bool timeGame(Replay& replay) {
    constexpr int32_t PassesPerBurst = 1000;
    constexpr int32_t BurstLength = 50;
    const Yardstick yardstick;
    Timings timings;
    while (!replay.isOver()) {
        timePass(replay, timings);
        for (int32_t i = 0; i < BurstLength && replay.passCount() % PassesPerBurst == 0; ++i) {
            timings.yardstick.add(timeOf([&] { yardstick.paint(); }), replay.passCount());
        }
    }

    timings.print();
    const double atMedian = timings.play.percentile(50) / timings.yardstick.percentile(50);
    const double at99th = timings.play.percentile(99) / timings.yardstick.percentile(50);
    std::printf("\nplay takes %.2f yardsticks at the median (at most %g) and %.2f at the 99th (at most %g)\n",
                atMedian, MostAtMedian, at99th, MostAt99th);
    return atMedian <= MostAtMedian && at99th <= MostAt99th;
}

/// True when the peak is within the bar.
bool weigh(const char* when) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = static_cast<double>(usage.ru_maxrss) * 1024 / Megabyte;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s: %.2f MB allocated, and at the peak %.1f MB resident (at most %g)\n", when,
                static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte, peak, MostMegabytes);
    return peak < MostMegabytes;
}

/// The random numbers have moved on, so this takes a player who can see.
void playAgain() {
    Player player;
    player.sitThroughOpening();
    playToTheEnd(player);
}

}  // namespace

int main() {
    // Nothing here would take the sounds from the mixer, and they would pile up.
    Headless::audioAvailable = false;
    Replay replay(2);
    const bool fast = timeGame(replay);
    if (!replay.hasWon()) {
        std::puts(HowToRecord);
        return EXIT_FAILURE;
    }
    weigh("after one game");
    playAgain();
    const bool light = weigh("after a second");
    return fast && light ? EXIT_SUCCESS : EXIT_FAILURE;
}
