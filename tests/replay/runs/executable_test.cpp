/*
 * Plays the whole log in the game's own executable, under SDL's dummy drivers and with a library
 * preloaded, and then judges what the process leaves behind: its status, its errors, window.bmp in
 * its folder and its peak memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "replay/log/key_log.h"
#include "rt/graphics.h"
#include "support/child_process.h"

namespace {

std::unique_ptr<JImage> pictureIn(const std::string& path) {
    const std::string bytes = contentsOf(path);
    return decodeImage(bytes.data(), static_cast<int32_t>(bytes.size()));
}

/// As a square in the middle. Only a solved game leads to it.
bool showsClosingPicture(const JImage& window) {
    JImage expected(window.width, window.height, JImage::Opaque);
    // In a window of 640 by 400 the square is 400 wide and begins at x = 120.
    expected.getGraphics().drawImageScaled(pictureIn(MORVEK_BAKED_DIR "/res/laberinto.bin").get(),
                                           (window.width - window.height) / 2, 0, window.height,
                                           window.height);
    return std::equal(window.pixels, window.pixels + window.width * window.height, expected.pixels);
}

long peakMegabytesOfChildren() {
    rusage usage{};
    // This covers only children that have been waited for, so wait() must come first. Linux gives
    // ru_maxrss in kilobytes.
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

TEST(SolvedKeys, WinInTheRealExecutable) {
    ChildProcess game(
        "env -u MORVEK_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_PRELOAD=" MORVEK_TYPIST
        " " MORVEK_GAME " " +
        KeyLog::read(MORVEK_SOLVED_KEYS).seedOption() + " en");
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.errors(), "");
    const auto window = pictureIn(game.folder.path("window.bmp"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(showsClosingPicture(*window)) << HowToRecord;
    EXPECT_LT(peakMegabytesOfChildren(), 256);
}

}  // namespace
