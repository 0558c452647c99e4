#pragma once

#include <cstdint>
#include <memory>

#include "rt/image.h"

class JLib_JFrame;

/// What every frame is painted into and presented from: the picture times `windowScale`.
extern std::unique_ptr<JImage> screenImage;
/// Receives the paints and the input; null until the game is set up.
extern JLib_JFrame* windowObject;
extern bool mainLoopRunning;

/// Makes `screenImage` and leaves the loop ready for its first pass, without a window object.
void prepareFrameLoop(int32_t width, int32_t height);
/// Pumps the events, paints, presents if a picture is due, and sleeps for the rest of the frame period.
void runFramePass();
/// Runs passes until `requestQuit`.
void runFrameLoop();
void requestQuit();
