/*
 * Merges the sticks and hats of all joysticks into one set of arrow keys. A movement replaces the
 * mover's own entry, then the union of all entries is compared with the one last sent, and only
 * the keys that differ are dispatched. Buttons skip this state and go straight out as keys.
 */
#include "native/joystick_keys.h"

#include "native/events.h"
#include "native/input.h"

namespace {

/// A stick no further than this from its centre, of 32767, is at rest.
constexpr int32_t DeadZone = 12000;

int32_t leaning(int32_t value, int32_t negative, int32_t positive) {
    if (value < -DeadZone) return negative;
    return value > DeadZone ? positive : 0;
}

}  // namespace

void JoystickKeys::moveAxis(int32_t joystick, int32_t axis, int32_t value) {
    int32_t& bits = joystickAxisBits[joystick];
    // An axis replaces only its own two bits: with Up (2) held, a horizontal value of 20000 gives
    // 2 | 4 = 6, Up and Right.
    if (axis == 0) bits = (bits & (Up | Down)) | leaning(value, Left, Right);
    if (axis == 1) bits = (bits & (Left | Right)) | leaning(value, Up, Down);
    updateJoystickKeys();
}

void JoystickKeys::moveHat(int32_t joystick, int32_t directions) {
    joystickHatBits[joystick] = directions;
    updateJoystickKeys();
}

void JoystickKeys::unplug(int32_t joystick) {
    joystickAxisBits.erase(joystick);
    joystickHatBits.erase(joystick);
    // With the entries gone, the update releases the arrows that only this joystick held.
    updateJoystickKeys();
}

void JoystickKeys::changeButton(int32_t button, bool pressed) {
    switch (button) {
    case 0: dispatchKey(Key::Space, 0, pressed); break;
    case 1: dispatchKey(Key::Enter, 0, pressed); break;
    case 2:
        for (const int32_t yesInSomeLanguage : {Key::S, Key::Y, Key::O, Key::T}) {
            dispatchKey(yesInSomeLanguage, 0, pressed);
        }
        break;
    case 3: dispatchKey(Key::N, 0, pressed); break;
    default: dispatchKey(Key::Escape, 0, pressed); break;
    }
}

void JoystickKeys::updateJoystickKeys() {
    int32_t all = 0;
    for (const auto* held : {&joystickAxisBits, &joystickHatBits}) {
        for (const auto& [joystick, directions] : *held) all |= directions;
    }
    for (int32_t key = Key::Left; key <= Key::Down; ++key) {
        const int32_t bit = 1 << (key - Key::Left);
        // From 2 to 6 the difference is 4, so only Right is sent.
        if ((all ^ lastJoystickBits) & bit) dispatchKey(key, 0, (all & bit) != 0);
    }
    lastJoystickBits = all;
}
