// The two files of dist/, as a player meets them: in a real window, with real keys. The test sees only the
// screen and the folder.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "support/child_process.h"

namespace {

using namespace std::chrono_literals;
using Condition = std::function<bool()>;

constexpr int32_t Scale = 2;
constexpr int32_t ScreenWidth = 640;
constexpr int32_t ScreenHeight = 416;

/// Only a test that fails waits this long.
constexpr auto Patience = 120s;

bool await(const Condition& done, std::chrono::seconds limit = Patience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// An X server whose screen the window fills, and whose keys do not repeat.
class Desktop {
public:
    /// What a command needs before it to run here.
    std::string prefix() const { return "env DISPLAY=:" + number + " "; }

    /// 0xRRGGBB, at a point of the game's picture.
    uint32_t pixelAt(int32_t x, int32_t y) const {
        // The file ends with the screen's pixels.
        std::ifstream screen(server.folder.path("Xvfb_screen0"), std::ios::binary);
        uint32_t pixel = 0;
        const std::streamoff pixelsFromEnd = (ScreenHeight - Scale * y) * ScreenWidth - Scale * x;
        screen.seekg(-pixelsFromEnd * std::streamoff{sizeof pixel}, std::ios::end);
        screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    void xdotool(const std::string& command) const {
        ASSERT_EQ(ChildProcess(prefix() + "xdotool " + command).wait(), 0) << command;
    }

    bool holdUntil(const std::string& key, const Condition& done,
                   std::chrono::seconds limit = Patience) const {
        xdotool("keydown " + key);
        const bool happened = await(done, limit);
        xdotool("keyup " + key);
        return happened;
    }

private:
    ChildProcess server{"Xvfb -displayfd 1 -noreset -r -fbdir . -screen 0 " + std::to_string(ScreenWidth) +
                        "x" + std::to_string(ScreenHeight) + "x24"};
    std::string number = server.readLine();
};

class FirstStart : public testing::Test {
protected:
    enum MenuLine : int32_t { Continue = 0, Save = 1, Exit = 9 };

    /// The obedience bar is the one thing that only the scoreboard has.
    bool showsPlay() const { return desktop.pixelAt(270, 195) == 0x900000; }

    /// By the corner of the highlight, which the list of slots is too narrow to reach.
    Condition highlights(MenuLine line) const {
        return [this, line] { return desktop.pixelAt(66, 40 + 12 * line) == 0xC05050; };
    }

    Desktop desktop;
    ScratchFolder dist;
};

TEST_F(FirstStart, LeadsIntoTheGameWhichSavesBesideItselfAndExits) {
    std::filesystem::copy(MORVEK_GAME, dist.path());
    std::filesystem::copy(MORVEK_ARCHIVE, dist.path());
    ChildProcess game(desktop.prefix() + "env -u MORVEK_DIR SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                      dist.path("MorvekTessaron"));

    ASSERT_TRUE(await([&] {
        if (showsPlay()) return true;
        desktop.xdotool("key space");
        return false;
    })) << game.errors();
    // A last Space that is still on its way closes the menu again.
    ASSERT_TRUE(await([&] { return desktop.holdUntil("Escape", highlights(Continue), 20s); }));

    ASSERT_TRUE(desktop.holdUntil("Down", highlights(Save)));
    ASSERT_TRUE(desktop.holdUntil("Return", std::not_fn(highlights(Save))));
    ASSERT_TRUE(desktop.holdUntil("Return", highlights(Save)));
    constexpr size_t Slots = 7;
    constexpr size_t SlotLength = 6446;
    const std::string saved = dist.read("savedata.bin");
    ASSERT_EQ(saved.size(), Slots * (SlotLength + 1));
    EXPECT_EQ(saved[Slots * SlotLength], 0x12) << "the first slot is not of day 1 at terce";

    ASSERT_TRUE(desktop.holdUntil("Up", highlights(Continue)));
    ASSERT_TRUE(desktop.holdUntil("Up", highlights(Exit)));
    desktop.xdotool("key Return");
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.errors().find("falta"), std::string::npos) << game.errors();
}

}  // namespace
