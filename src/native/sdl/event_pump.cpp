/*
 * Empties SDL's event queue and translates each event for the game. Keys and mouse events go to
 * the input dispatchers, closing the window asks the loop to quit, and everything else is offered
 * to the joystick code, which drops what is not its own. Key symbols are looked up first in runs
 * of consecutive codes, then one by one.
 */
#include <optional>

#include "native/events.h"
#include "native/frame_loop.h"
#include "native/input.h"
#include "native/platform.h"
#include "native/sdl/devices.h"

namespace {

/// The symbols `first` to `last` have consecutive game codes from `code` on.
struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    int32_t code;
};

// Both sides of a run must be consecutive. Keypad 0 is handled apart because SDL numbers it after
// keypad 9.
constexpr KeyRun KeyRuns[] = {
    {SDLK_0, SDLK_9, Key::Digit0},
    {SDLK_a, SDLK_z, Key::A},
    {SDLK_F1, SDLK_F12, Key::F1},
    {SDLK_KP_1, SDLK_KP_9, Key::Keypad1},
};

std::optional<int32_t> gameKey(SDL_Keycode symbol) {
    for (const KeyRun& run : KeyRuns) {
        // SDLK_c lies 2 after SDLK_a and gives `Key::A` + 2.
        if (symbol >= run.first && symbol <= run.last) return run.code + (symbol - run.first);
    }
    switch (symbol) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    // Left and right modifiers share one code, so the game cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    // Keys without a game code are dropped. The repeats SDL sends for a held key arrive as further
    // presses.
    if (const auto code = gameKey(event.keysym.sym)) dispatchKey(*code, 0, event.type == SDL_KEYDOWN);
}

void handleMouseButton(const SDL_MouseButtonEvent& event) {
    // Without this test the middle and extra buttons would count as left ones.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    dispatchMouseButton(event.x, event.y, event.button == SDL_BUTTON_RIGHT,
                        event.type == SDL_MOUSEBUTTONDOWN);
}

}  // namespace

void deliverPendingEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: requestQuit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEMOTION: dispatchMouseMove(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        default: handleJoystickEvent(event); break;
        }
    }
}
