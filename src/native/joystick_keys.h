#pragma once

#include <cstdint>
#include <map>

/// Turns what the joysticks do into key events. They all steer together: an arrow key is pressed when the
/// first stick or hat reaches its direction and released when the last one leaves it.
class JoystickKeys {
public:
    /// Bit i stands for the key `Key::Left + i`.
    enum Direction : int32_t { Left = 1, Up = 2, Right = 4, Down = 8 };

    void moveAxis(int32_t joystick, int32_t axis, int32_t value);
    /// `directions` is a union of `Direction` bits.
    void moveHat(int32_t joystick, int32_t directions);
    void unplug(int32_t joystick);
    static void changeButton(int32_t button, bool pressed);

private:
    void updateJoystickKeys();

    /// The directions held, by joystick.
    std::map<int32_t, int32_t> joystickAxisBits;
    std::map<int32_t, int32_t> joystickHatBits;
    int32_t lastJoystickBits = 0;
};
