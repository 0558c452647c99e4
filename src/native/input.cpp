/*
 * Carries input from the platform to the window object. The platform's pump calls the dispatchers,
 * and each builds one event and passes it to the handler that fits.
 */
#include "native/input.h"

#include "native/frame.h"
#include "native/frame_loop.h"
#include "native/host/host.h"
#include "native/platform.h"
#include "rt/exception.h"

namespace {

template <typename Event>
void deliver(void (JLib_JFrame::*handler)(const Event&), const Event& event) {
    if (windowObject) printingExceptions([&] { (windowObject->*handler)(event); });
}

}  // namespace

void pumpEvents() {
    // A break ends in the same quit request as closing the window, and the events still pending
    // are delivered all the same.
    if (Host::takeBreakSignal()) requestQuit();
    deliverPendingEvents();
}

void dispatchKey(int32_t keyCode, char16_t keyChar, bool pressed) {
    deliver(pressed ? &JLib_JFrame::keyPressed : &JLib_JFrame::keyReleased, JKeyEvent(keyCode, keyChar));
}

void dispatchMouseMove(int32_t x, int32_t y) {
    deliver(&JLib_JFrame::mouseMoved, JMouseEvent(x, y, MouseButton::None));
}

void dispatchMouseButton(int32_t x, int32_t y, bool rightButton, bool pressed) {
    deliver(pressed ? &JLib_JFrame::mousePressed : &JLib_JFrame::mouseReleased,
            JMouseEvent(x, y, rightButton ? MouseButton::Right : MouseButton::Left));
}
