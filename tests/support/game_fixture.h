#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "native/events.h"
#include "support/console_output.h"
#include "support/scratch_folder.h"

/// Makes the baked resources appear as res/ in a folder, so that the game can run and save there.
void linkResources(const ScratchFolder& folder);

/// Writes what the window shows as a PPM file, to be looked at.
void saveScreenshot(const std::string& path);

/// The real game with its real resources, on the headless platform, in a folder of its own.
class InGame : public testing::Test {
protected:
    InGame();
    ~InGame() override;

    /// Up to the first frame, with seed 1 and scale 1 unless `arguments` say otherwise.
    bool start(const std::vector<std::string>& arguments = {});
    /// Starts, leaves out the intro and the parchment, and runs until the friar stands at the gate.
    void startPlaying(const std::vector<std::string>& arguments = {});
    /// Ends the program, so that it can be started again.
    void quit();
    /// A file or a folder below res/; before the start, and only for this test.
    void removeResource(const std::string& name) const;

    static void frames(int32_t count = 1);
    /// Two frames each: in play, one of them steps the world.
    static void steps(int32_t count = 1) { frames(2 * count); }
    /// Runs steps until `done` holds; false when it still does not after `limit` of them.
    static bool runUntil(const std::function<bool()>& done, int32_t limit = 2000);

    static void press(Key::Code key);
    static void release(Key::Code key);
    /// Down and up again between two frames, and then a step.
    static void tap(Key::Code key);

    /// Sets the clock as though that hour's events had already run.
    static void setHour(int32_t day, Hour hour);
    /// Stands a character there, present and with no commands left.
    static void put(Who who, const Place& place);
    /// Takes everyone but the friar out of the game, and holds the novice still, far away.
    static void clearStage();

    /// 0xRRGGBB, of the game's own 320x208 picture.
    static uint32_t pixelAt(int32_t x, int32_t y);

    ScratchFolder folder;
};
