// Replays solved.keys without a window, and writes down what there is to see or to hear.

#include <iostream>
#include <map>
#include <span>
#include <string_view>

#include "game/engine/game.h"
#include "game/world/save_slots.h"
#include "native/audio.h"
#include "native/frame_loop.h"
#include "playthrough/bot/stranded.h"
#include "presentation/audio/sounds.h"
#include "replay/blind/replay.h"
#include "support/game_fixture.h"
#include "support/headless.h"

namespace {

constexpr const char* Usage = R"(usage: replay MODE
  trace      a line for each pass: digests of the slot image and the picture, and the hour
  troubled   the same, on a machine that has no audio device and keeps no steady time
  sound      all that is heard, as raw 16-bit stereo at 44100 Hz
  voiceless  the same without the voices
  music      the music alone
  pictures   every 600th picture, as pass-N.ppm in the working folder
The status is 0 if the game is won.
)";

/// Fletcher's two sums. They are taken of values, not of bytes, so the byte order plays no part.
template <typename Value>
std::string digestOf(std::span<const Value> values) {
    // The second sum depends on the order: 1, 2, 3 gives 6:10, but 3, 2, 1 gives 6:14. Overflow
    // only wraps, as the sums are unsigned.
    uint64_t sum = 0;
    uint64_t sumOfSums = 0;
    for (const Value value : values) {
        sum += value;
        sumOfSums += sum;
    }
    return std::to_string(sum) + ":" + std::to_string(sumOfSums);
}

void trace() {
    const auto pixelCount = static_cast<size_t>(screenImage->width * screenImage->height);
    // The slot digest comes first and has no space in it, for the comparison of traces cuts each
    // line at the first space.
    std::cout << digestOf(unsignedBytes(SaveSlots::slotImage())) << ' '
              << digestOf<uint32_t>({screenImage->pixels, pixelCount}) << ' ' << describeHour() << '\n';
}

/// Lost time changes which frames are presented.
void traceAndLoseTime() {
    constexpr int32_t LongestDelay = 40;
    // The fixed seed makes every run lose the same time.
    static JRandom random(0);
    trace();
    Headless::state.clock += random.nextIntBounded(LongestDelay);
}

void listen() {
    static int64_t framesHeard = 0;
    // Worked out from the whole time, not pass by pass, so that rounding never adds up. With 33 ms
    // a pass and 44100 Hz, three pulls of 1455 frames are followed by one of 1456.
    const int64_t framesDue = Replay::milliseconds() * MixRate / 1000;
    const std::vector<int16_t> samples =
        Headless::pullAudio(static_cast<int32_t>(framesDue - std::exchange(framesHeard, framesDue)));
    std::cout.write(reinterpret_cast<const char*>(samples.data()),
                    std::ssize(std::as_bytes(std::span(samples))));
}

/// Twenty seconds of play apart.
void photograph() {
    constexpr int64_t PassesApart = 600;
    static int64_t passes = 0;
    // The count has already moved on when the name is made, so 1 is taken off: pass-0, pass-600,
    // pass-1200.
    if (passes++ % PassesApart == 0) saveScreenshot("pass-" + std::to_string(passes - 1) + ".ppm");
}

struct Mode {
    void (*afterPass)();
    // The flag to clear for the replay, or null to clear none.
    bool* switchedOff = nullptr;
    bool hasAudio = true;
};

const std::map<std::string_view, Mode> Modes{
    {"trace", {trace}},
    {"troubled", {.afterPass = traceAndLoseTime, .hasAudio = false}},
    {"sound", {listen}},
    {"voiceless", {listen, &Sounds::voicesOn}},
    {"music", {listen, &Sounds::soundOn}},
    {"pictures", {.afterPass = photograph, .hasAudio = false}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !Modes.contains(argv[1])) {
        std::cerr << Usage;
        return EXIT_FAILURE;
    }
    const Mode& mode = Modes.at(argv[1]);
    // Must precede the Replay, whose constructor starts the game.
    Headless::audioAvailable = mode.hasAudio;
    Replay replay(1);
    // Cleared after the start-up, initStatics included, and before the first pass.
    if (mode.switchedOff) *mode.switchedOff = false;
    while (!replay.isOver()) {
        replay.pass();
        mode.afterPass();
    }
    // What the mode has written stays written; a game that is not won changes only the status and
    // the errors.
    if (replay.hasWon()) return EXIT_SUCCESS;
    std::cerr << HowToRecord << "\nIt ends on " << describeHour() << ".\n";
    return EXIT_FAILURE;
}
