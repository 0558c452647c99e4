#pragma once

#include <cstdint>

#include "rt/object.h"

/// The game's key codes.
namespace Key {
// clang-format off
enum Code : int32_t {
    Backspace = 8, Tab = 9, Enter = 10, Shift = 16, Ctrl = 17, Alt = 18, Escape = 27, Space = 32,
    Left = 37, Up, Right, Down,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0 = 96, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Delete = 127,
};
// clang-format on
}  // namespace Key

namespace MouseButton {
enum Code : int32_t { None = 0, Left = 1, Right = 3 };
}

struct JKeyEvent : JObj {
    explicit JKeyEvent(int32_t code, char16_t character = 0) : keyCode(code), keyChar(character) {}

    int32_t keyCode;
    char16_t keyChar;
};

/// The position is in pixels of the screen image, whatever the size of the window.
struct JMouseEvent : JObj {
    JMouseEvent(int32_t atX, int32_t atY, int32_t withButton) : x(atX), y(atY), button(withButton) {}

    int32_t x;
    int32_t y;
    int32_t button;
};
