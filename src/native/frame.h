#pragma once

#include <cstdint>

#include "native/events.h"
#include "rt/object.h"

class JGraphics;

/// The game's picture in pixels, before it is enlarged by `windowScale`.
constexpr int32_t PictureWidth = 320;
constexpr int32_t PictureHeight = 208;

/// The window as the frame loop and the event pump see it. A `JException` that leaves the paint or an input
/// handler is printed, and the program goes on.
class JLib_JFrame : public JObj {
public:
    /// Makes one frame. `graphics` draws on the screen image and starts every frame in its initial state.
    virtual void paint(JGraphics& graphics) = 0;

    virtual void keyPressed(const JKeyEvent& event) = 0;
    virtual void keyReleased(const JKeyEvent& event) = 0;
    virtual void mouseMoved(const JMouseEvent& event) = 0;
    virtual void mousePressed(const JMouseEvent& event) = 0;
    virtual void mouseReleased(const JMouseEvent& event) = 0;
    virtual void toggleFullscreen() = 0;

    /// Milliseconds from the start of one frame to the start of the next.
    virtual int32_t framePeriod() const = 0;
    /// The screen on show, for the frame-time file.
    virtual int32_t currentScreen() const = 0;
};
