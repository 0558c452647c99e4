/*
 * Sets up the game for the tests of its screens, works its menu by the keys, and reads back pixels
 * and labels. Both saveInto and slotsShown are built on choose, which leaves the menu in whatever
 * state the chosen line leads to. The loops that wait for something are bounded, so a condition
 * that never comes true cannot hang a test.
 */
#include "presentation/presenting.h"

#include <algorithm>

#include "game/cast/friar.h"
#include "game/frame/room_view.h"
#include "game/story/dialogue.h"
#include "presentation/audio/music_manager.h"
#include "presentation/screens/spiral_wipe.h"

Pixels pixelsOf(const JImage& image, const Rect& area) {
    Pixels pixels;
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        for (int32_t x = area.x; x < area.x + area.width; ++x) {
            // Without its top byte an opaque black, 0xFF000000, becomes the 0 that isBlack looks
            // for.
            pixels.push_back(image.pixels[y * image.width + x] & 0xFFFFFF);
        }
    }
    return pixels;
}

bool isBlack(const Pixels& pixels) {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel == 0; });
}

void Presenting::startAlone(const std::vector<std::string>& arguments) {
    startPlaying(arguments);
    Game::music->loadTracks();
    clearStage();
    Dialogue::phraseShowing = Dialogue::phraseListActive = false;
    Friar::giveControlToPlayer();
    steps();
}

void Presenting::visit(const Place& place, int32_t day, Hour hour) {
    setHour(day, hour);
    put(Who::Friar, place);
    Game::followScreen();
    drawRoomView();
}

void Presenting::replaceResource(const std::string& name, const std::string& contents) const {
    removeResource(name);
    folder.write("res/" + name, contents);
}

void Presenting::choose(int32_t line) {
    if (!Game::menuOpen) {
        framesUntil([] { return !SpiralWipe::running; });
        tap(Key::Escape);
    }
    // One press for each line at most, so a line that is not in the list ends in the failure
    // below.
    for (int32_t tries = 0; tries < PauseMenu::currentList->length && PauseMenu::cursor != line; ++tries) {
        press(Key::Down);
        frames();
        release(Key::Down);
    }
    // A failure leaves only this method, and the calling test goes on.
    ASSERT_EQ(PauseMenu::cursor, line);
    tap(Key::Enter);
    // If that closed the menu, the world has now had a step.
    frames();
}

void Presenting::saveInto(int32_t slot) {
    choose(PauseMenu::Save);
    choose(slot);
}

std::vector<std::string> Presenting::slotsShown() {
    choose(PauseMenu::Load);
    std::vector<std::string> labels;
    // The labels are read before Escape, while the list on show is still that of the slots.
    for (const jstring& label : *PauseMenu::currentList) labels.push_back(toUtf8(label));
    tap(Key::Escape);
    return labels;
}

int32_t Presenting::framesUntil(const std::function<bool()>& done, int32_t limit) {
    int32_t count = 0;
    // The condition is tested before each frame, so one that already holds gives 0.
    for (; count < limit && !done(); ++count) frames();
    return count;
}
