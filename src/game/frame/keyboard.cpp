/*
 * Turns key events into flags that the game reads at its own pace. Plain keys just follow up and
 * down, while keys that act once for each press go through a Tap, which drops repeats and keeps a
 * short press alive until it has been looked at. The event handlers set the flags; readers clear
 * them directly, through takeConfirmation, or by reporting a look with markSeen and markAllSeen.
 */
#include "game/frame/keyboard.h"

#include <algorithm>
#include <utility>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"

namespace {

/// A key that acts once for each press.
struct Tap {
    Key::Code key;
    // A reference to the public flag, so a reader that clears the flag itself changes the Tap as
    // well.
    bool& pressed;
    bool& armed;
    // True from the key-down until the next look; meanwhile goUp may not drop the press.
    bool unseen = false;

    void goDown() {
        // A repeat finds the key no longer armed and changes nothing, so a press already used up
        // does not come back.
        if (std::exchange(armed, false)) pressed = unseen = true;
    }
    void goUp() {
        armed = true;
        // If the key goes down and up between two looks, the press survives here and see() ends it
        // after the reader's turn. If the look came first, the press ends here.
        if (!unseen) pressed = false;
    }
    void see() {
        unseen = false;
        if (armed) pressed = false;
    }
};

Tap taps[] = {
    {Key::Left, Keyboard::leftPressed, Keyboard::leftArmed},
    {Key::Right, Keyboard::rightPressed, Keyboard::rightArmed},
    {Key::Space, Keyboard::spacePressed, Keyboard::spaceArmed},
    {Key::Enter, Keyboard::enterHeld, Keyboard::enterArmed},
    {Key::Escape, Keyboard::escapeHeld, Keyboard::escapeArmed},
    {Key::F1, Keyboard::f1Held, Keyboard::f1Armed},
};

Tap* tapOf(int32_t key) {
    Tap* const found = std::ranges::find(taps, key, &Tap::key);
    return found != std::end(taps) ? found : nullptr;
}

void setHeld(int32_t key, bool down) {
    switch (key) {
    case Key::Up: Keyboard::upHeld = down; break;
    case Key::Down: Keyboard::downHeld = down; break;
    case Key::Q: Keyboard::qHeld = down; break;
    case Key::R: Keyboard::rHeld = down; break;
    case Key::W: Keyboard::wHeld = down; break;
    case Key::Ctrl: Keyboard::ctrlHeld = down; break;
    case Key::Shift: Keyboard::shiftHeld = down; break;
    default: break;
    }
}

void onEnter() {
    const bool playing = Parchment::parchmentState == Parchment::Idle && !Game::menuOpen;
    if (Keyboard::enterArmed && playing) Game::mapViewOpen = !Game::mapViewOpen;
    // Held down, it leafs through the slides.
    if (Intro::running && !Game::pictureShowRunning) Keyboard::enterArmed = true;
}

}  // namespace

void J_ZC::keyPressed(const JKeyEvent& event) {
    // Has to come before goDown, which disarms Enter: onEnter needs the old state to tell a press
    // from a repeat, or holding the key would flip the map open and shut.
    if (event.keyCode == Key::Enter) onEnter();
    if (Tap* tap = tapOf(event.keyCode)) tap->goDown();
    setHeld(event.keyCode, true);
}

void J_ZC::keyReleased(const JKeyEvent& event) {
    const int32_t key = event.keyCode;
    if (Tap* tap = tapOf(key)) tap->goUp();
    setHeld(key, false);
    if (!Game::keyboardControl) {
        // Here Left and Right are directions, which last only as long as they are held.
        if (key == Key::Left) leftHeld = leftPressed = false;
        if (key == Key::Right) rightHeld = rightPressed = false;
    }
    // Relies on the four arrow codes being consecutive, from Left to Down.
    if (key >= Key::Left && key <= Key::Down) Friar::lastDirection = Friar::NoDirection;
    if (key >= Key::Digit0 && key <= Key::Digit9) digitRequest = NoDigit;
}

void J_ZC::markSeen(Key::Code key) {
    // Only for keys listed in taps; for others tapOf gives null.
    tapOf(key)->see();
}

void J_ZC::markAllSeen() {
    for (Tap& tap : taps) tap.see();
}

bool J_ZC::walkKeyHeld() {
    return Game::keyboardControl ? upHeld : anyDirectionHeld() || wHeld;
}

bool J_ZC::takeConfirmation() {
    const bool confirmed = spacePressed || enterHeld;
    // Clears both, so Space and Enter pressed together confirm once and not twice.
    spacePressed = enterHeld = false;
    return confirmed;
}
