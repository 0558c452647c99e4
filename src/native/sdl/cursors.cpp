/*
 * Makes the mouse pointers and switches between them. `initCursors` fixes the enlargement and the
 * system arrow, `buildCursors` makes the four shapes at that enlargement, and `setCursorShape`
 * picks one. It must therefore run in that order for the shapes to match the window.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "native/cursor_picture.h"
#include "native/frame.h"
#include "native/platform.h"
#include "native/sdl/devices.h"

namespace {

SDL_Cursor* defaultCursor = nullptr;
std::array<SDL_Cursor*, CursorShapeCount> cursorShapes{};
// Empty until a shape is chosen, so that the first choice is never taken for a repeat.
std::optional<int32_t> currentCursorShape;
int32_t enlargement = 1;

/// Null when SDL cannot make it.
SDL_Cursor* makeCursor(std::vector<uint32_t> picture, int32_t width, int32_t height, int32_t hotX,
                       int32_t hotY) {
    constexpr int BytesPerPixel = sizeof(uint32_t);
    // The surface borrows the pixels of `picture`, so it has to be freed before this function
    // returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.data(), width, height, 8 * BytesPerPixel, width * BytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

void freeCursor(SDL_Cursor*& cursor) {
    if (cursor) SDL_FreeCursor(std::exchange(cursor, nullptr));
}

}  // namespace

void initCursors(int32_t windowWidth) {
    // A window three times as wide as the picture gives 3; a narrower one still gives 1.
    enlargement = std::max(1, windowWidth / PictureWidth);
    defaultCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

void buildCursors(const uint32_t* pixels, int32_t width, int32_t height, int32_t hotX, int32_t hotY) {
    const std::span<const uint32_t> drawn(pixels, static_cast<size_t>(width) * height);
    if (drawn.empty()) return;
    for (int32_t shape = 0; shape < CursorShapeCount; ++shape) {
        cursorShapes[shape] = makeCursor(cursorPicture(drawn, width, shape, enlargement), width * enlargement,
                                         height * enlargement, hotX * enlargement, hotY * enlargement);
    }
}

void setCursorShape(int32_t shape) {
    if (shape == currentCursorShape) return;
    currentCursorShape = shape;
    // An unknown shape, or one SDL could not make, falls back to the arrow.
    const bool built = shape >= 0 && shape < CursorShapeCount && cursorShapes[shape];
    if (SDL_Cursor* cursor = built ? cursorShapes[shape] : defaultCursor) SDL_SetCursor(cursor);
}

void freeCursors() {
    // The arrow is put up first so that no shape is freed while it is in use.
    if (defaultCursor) SDL_SetCursor(defaultCursor);
    std::ranges::for_each(cursorShapes, freeCursor);
    freeCursor(defaultCursor);
    currentCursorShape.reset();
}
