#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "native/frame.h"
#include "native/platform.h"

/// A window object that notes its input and paints as the test tells it to.
class TestWindow : public JLib_JFrame {
public:
    using Notes = std::vector<std::string>;

    int32_t period = 100;
    int32_t screen = 0;
    int32_t paints = 0;
    std::function<void(JGraphics&)> onPaint = [](JGraphics&) {};
    std::function<void()> onInput = [] {};

    /// The input since the last call: "+37" and "-37" for a key; "move", "press" or "release" with
    /// "x,y button" for the mouse.
    Notes takeInput() { return std::exchange(input, {}); }

    void paint(JGraphics& graphics) override {
        ++paints;
        onPaint(graphics);
    }
    void keyPressed(const JKeyEvent& event) override { note('+' + std::to_string(event.keyCode)); }
    void keyReleased(const JKeyEvent& event) override { note('-' + std::to_string(event.keyCode)); }
    void mouseMoved(const JMouseEvent& event) override { note("move ", event); }
    void mousePressed(const JMouseEvent& event) override { note("press ", event); }
    void mouseReleased(const JMouseEvent& event) override { note("release ", event); }
    void toggleFullscreen() override { ::toggleFullscreen(); }
    int32_t framePeriod() const override { return period; }
    int32_t currentScreen() const override { return screen; }

private:
    void note(const std::string& action, const JMouseEvent& event) {
        note(action + std::to_string(event.x) + ',' + std::to_string(event.y) + ' ' +
             std::to_string(event.button));
    }
    void note(std::string text) {
        input.push_back(std::move(text));
        onInput();
    }

    Notes input;
};
