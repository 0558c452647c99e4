#pragma once

#include <cstdint>

// Input on its way to the window object. Until there is one, events are dropped.

/// Polls the break signal and delivers every pending event.
void pumpEvents();

void dispatchKey(int32_t keyCode, char16_t keyChar, bool pressed);
void dispatchMouseMove(int32_t x, int32_t y);
void dispatchMouseButton(int32_t x, int32_t y, bool rightButton, bool pressed);
