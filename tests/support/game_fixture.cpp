/*
 * Runs the real game inside a test, one frame pass at a time, in a scratch folder where res is a
 * link to the baked resources. Tests drive it with keys sent to the dispatcher or by writing its
 * static state directly. That state outlives the fixture, so quit puts it back for the next start
 * in the same process.
 */
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>

#include "game/cast/novice.h"
#include "game/frame/keyboard.h"
#include "game/frame/window.h"
#include "native/frame_loop.h"
#include "native/input.h"
#include "native/program.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/pause_menu.h"
#include "presentation/screens/spiral_wipe.h"
#include "rt/resources.h"

void linkResources(const ScratchFolder& folder) {
    std::filesystem::create_directory_symlink(MORVEK_BAKED_DIR "/res", folder.path("res"));
}

void saveScreenshot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6 " << screenImage->width << ' ' << screenImage->height << " 255\n";
    for (int32_t i = 0; i < screenImage->width * screenImage->height; ++i) {
        // The shifts bring red, green and blue in turn to the low byte, which the cast keeps:
        // 0x123456 is written as 0x12, 0x34, 0x56.
        for (const int32_t shift : {16, 8, 0}) file.put(static_cast<char>(screenImage->pixels[i] >> shift));
    }
}

InGame::InGame() {
    linkResources(folder);
    baseDir = folder.path();
}

InGame::~InGame() {
    quit();
}

bool InGame::start(const std::vector<std::string>& arguments) {
    // The defaults go first, so that a caller's argument comes after the one it replaces.
    std::vector<std::string> all{"-seed=1", "-scale=1", "en"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return startProgram(all, {initStatics, startGame});
}

void InGame::startPlaying(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(start(arguments));
    Intro::running = false;
    Parchment::parchmentState = Parchment::Idle;
    // Clearing the flags skips the screens, but the new game still has to be set up and the wipe
    // to end. A failed assertion leaves only this method, and the caller goes on.
    ASSERT_TRUE(runUntil([] { return !Game::newGameRequested && !SpiralWipe::running && Game::stepDone; }));
    steps();
}

// Runs twice when a test quits by itself, since the destructor calls it as well.
void InGame::quit() {
    // A new process would begin with these as they are set here.
    for (int32_t key = 0; key <= Key::Delete; ++key) Keyboard::keyReleased(JKeyEvent(key));
    Keyboard::markAllSeen();
    Keyboard::releaseDirections();
    Game::keyboardControl = PauseMenu::showExtras = true;
    Game::menuOpen = Game::mapViewOpen = Game::endScreenShown = Game::pictureShowRunning = false;
    Game::loadRequested = Game::stepDone = Game::npcFreeze = SpiralWipe::running = false;
    Game::paintCounter = Game::logicCounter = 0;
    ScreenFade::fadeActive = ScreenFade::fadeRunning = false;
    shutdownHook();
}

void InGame::removeResource(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path resources = folder.path("res");
    // The first removal swaps the link for a real copy; deleting through the link would take the
    // file out of the baked resources that all tests share. Later calls find the copy and go
    // straight to the removal.
    if (fs::is_symlink(resources)) {
        const fs::path baked = fs::read_symlink(resources);
        fs::remove(resources);
        fs::copy(baked, resources, fs::copy_options::recursive);
    }
    // A count of 0 means that nothing had this name, and fails the test.
    ASSERT_GT(fs::remove_all(resources / name), 0U) << name;
}

void InGame::frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) runFramePass();
}

bool InGame::runUntil(const std::function<bool()>& done, int32_t limit) {
    for (int32_t i = 0; i < limit && !done(); ++i) steps();
    // Asks once more, so a condition that comes true in the very last step still counts.
    return done();
}

void InGame::press(Key::Code key) {
    dispatchKey(key, 0, true);
}

void InGame::release(Key::Code key) {
    dispatchKey(key, 0, false);
}

void InGame::tap(Key::Code key) {
    press(key);
    release(key);
    steps();
}

void InGame::setHour(int32_t day, Hour hour) {
    Clock::day = day;
    Clock::hour = Clock::lastHourHandled = hour;
    Game::invalidateView();
}

void InGame::put(Who who, const Place& place) {
    Entity::placeCharacter(character(who), place);
    character(who).present = true;
    Game::clearCommandsOf(who);
    Game::invalidateView();
}

void InGame::clearStage() {
    for (Entity& other : Game::characters) {
        if (other.who() == Who::Friar) continue;
        put(other.who(), {East, 0, 0, 0});
        // Must follow put, which marks everyone as present. Only the novice stays so.
        other.present = other.who() == Who::Novice;
    }
    Novice::withheld = true;
}

uint32_t InGame::pixelAt(int32_t x, int32_t y) {
    // Rows lie one after another, 320 pixels each: x 5, y 2 is pixel 645. The mask drops the top
    // byte.
    return Game::game->backBuffer.pixels[y * PictureWidth + x] & 0xFFFFFF;
}
