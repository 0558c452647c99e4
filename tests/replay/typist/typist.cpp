// Preloaded into the game's executable, this stands between it and SDL: it types solved.keys, and lets no
// time be slept. Just before the last key it photographs the window as window.bmp; after it, it closes the
// window.

#include <SDL.h>
#include <dlfcn.h>

#include <map>

#include "native/events.h"
#include "replay/log/key_log.h"

namespace {

const KeyLog keyLog = KeyLog::read(MORVEK_SOLVED_KEYS);
size_t typed = 0;
/// Every pass of the frame loop polls until there is nothing left.
int32_t pass = 0;

SDL_Keycode symbolOf(int32_t code) {
    static const std::map<int32_t, SDL_Keycode> named{{Key::Left, SDLK_LEFT},   {Key::Up, SDLK_UP},
                                                      {Key::Right, SDLK_RIGHT}, {Key::Down, SDLK_DOWN},
                                                      {Key::Space, SDLK_SPACE}, {Key::Enter, SDLK_RETURN},
                                                      {Key::Ctrl, SDLK_LCTRL},  {Key::Escape, SDLK_ESCAPE}};
    return code >= Key::A && code <= Key::Z ? SDLK_a + (code - Key::A) : named.at(code);
}

void photograph(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_BGR24);
    SDL_RenderReadPixels(renderer, nullptr, picture->format->format, picture->pixels, picture->pitch);
    SDL_SaveBMP(picture, "window.bmp");
    SDL_FreeSurface(picture);
}

}  // namespace

int SDL_PollEvent(SDL_Event* event) {
    *event = {};
    if (typed < keyLog.events.size() && keyLog.events[typed].pass == pass) {
        const KeyLog::Event& key = keyLog.events[typed++];
        event->type = key.pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event->key.keysym.sym = symbolOf(key.code);
        return 1;
    }
    if (pass++ != keyLog.events.back().pass + 1) return 0;
    event->type = SDL_QUIT;
    return 1;
}

void SDL_Delay(Uint32 /*milliseconds*/) {}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, __func__));
    if (pass == keyLog.events.back().pass) photograph(renderer);
    present(renderer);
}
