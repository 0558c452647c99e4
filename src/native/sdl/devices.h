#pragma once

#include <SDL.h>

#include <cstdint>

// What the files of the SDL platform ask of one another.

/// Opens the joysticks that are plugged in. Without a joystick subsystem there simply are none.
void initJoysticks();
/// Ignores events that are not a joystick's.
void handleJoystickEvent(const SDL_Event& event);
/// Drops the handles, which `SDL_Quit` closes.
void forgetJoysticks();

/// Makes the arrow. Cursors built later are enlarged as much as the picture is in a window this wide.
void initCursors(int32_t windowWidth);
void freeCursors();

/// Prints SDL's reason for the failure of `function`, and returns false.
bool reportFailure(const char* function);
