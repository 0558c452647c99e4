/*
 * Owns the SDL window, renderer and streaming texture that put the program's frames on screen,
 * together with the clock and sleep calls. initPlatform builds them in order, each needing the one
 * before, and shutdownPlatform takes them down in reverse. In between, presentFrame copies one
 * pixel buffer through the texture to the window. The four file-level variables are the shared
 * state, and toggleFullscreen works on the window alone, so it can run before a renderer exists.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "native/options.h"
#include "native/platform.h"
#include "native/sdl/devices.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool windowFullscreen = false;

// Runs before the renderer and texture are created, because SDL reads the driver hint when it
// makes a renderer and the scale quality when it makes a texture. An empty request leaves the
// choice of driver to SDL.
void setRenderHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (requestedRenderer.empty()) return;
    std::string driver = requestedRenderer;
    std::ranges::transform(driver, driver.begin(), [](unsigned char c) { return std::tolower(c); });
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
}

}  // namespace

// The false result lets a caller report and fail in one return statement. Call it straight after
// the failing SDL function, before another call can replace the error text.
bool reportFailure(const char* function) {
    std::fprintf(stderr, "%s: %s\n", function, SDL_GetError());
    return false;
}

bool initPlatform(int32_t width, int32_t height, bool fullscreen, const char* title) {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0) return reportFailure("SDL_Init");
    initJoysticks();
    setRenderHints();

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!window) return reportFailure("SDL_CreateWindow");
    if (fullscreen) toggleFullscreen();

    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Without acceleration, flags of 0 let SDL take whatever renderer it can offer.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return reportFailure("SDL_CreateRenderer");
    // SDL now letterboxes the picture and gives mouse positions in its pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);

    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    initCursors(width);
    return texture != nullptr;
}

void shutdownPlatform() {
    closeAudioDevice();
    // Toggling, rather than only setting the window mode, also brings windowFullscreen back to
    // false for a later initPlatform.
    if (window && windowFullscreen) toggleFullscreen();
    freeCursors();
    forgetJoysticks();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_Quit();
}

void presentFrame(const uint32_t* pixels, int32_t width, int32_t /*height*/) {
    // The pitch is in bytes: a width of 320 pixels gives 320 * 4 = 1280. Rows must follow one
    // another without padding.
    SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof *pixels));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void toggleFullscreen() {
    windowFullscreen = !windowFullscreen;
    SDL_SetWindowFullscreen(window, windowFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string rendererDescription() {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "desconocido";
    const std::string name = info.name ? info.name : "?";
    return name + (info.flags & SDL_RENDERER_ACCELERATED ? ", acelerado" : ", sin aceleracion");
}

uint64_t tickCount() {
    return SDL_GetTicks64();
}

void sleepMs(int32_t milliseconds) {
    // A negative value must not reach the cast: -1 would become 4294967295 ms, a wait of about 49
    // days.
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}
