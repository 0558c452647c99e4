/*
 * Turns key changes into events for the game and counts the passes; `held` lets hold and release
 * skip changes that would do nothing.
 */
#include "playthrough/bot/hands.h"

#include "native/frame_loop.h"
#include "native/input.h"

void Hands::hold(Key::Code key) {
    if (!holds(key)) press(key);
}

void Hands::press(Key::Code key) {
    held.insert(key);
    send(key, true);
}

void Hands::release(Key::Code key) {
    if (held.erase(key) != 0) send(key, false);
}

void Hands::releaseAll() {
    while (!held.empty()) release(*held.begin());
}

void Hands::tap(Key::Code key) {
    press(key);
    release(key);
}

void Hands::pass() {
    runFramePass();
    if (onPass) onPass(passes);
    // Counted last, so that onKey and onPass report the same number within one pass.
    ++passes;
}

void Hands::send(Key::Code key, bool pressed) {
    if (onKey) onKey(passes, key, pressed);
    dispatchKey(key, 0, pressed);
}
