/*
 * Provides console output, process exit, clocks and sleeping on top of the standard library. Log
 * lines pass through systemErr and so stay apart from standard output.
 */
#include "rt/console.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

template <typename Unit>
Unit wallClock() {
    return std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

// Initialised at compile time, so the constructors of other statics can already print.
constinit const JPrintStream systemOut(false);
constinit const JPrintStream systemErr(true);

void JPrintStream::print(const jstring& text) const {
    std::fputs(toUtf8(text).c_str(), toStderr ? stderr : stdout);
}

void JPrintStream::println(const jstring& text) const {
    print(text + u"\n");
}

void logTagged(const jstring& tag, const jstring& message) {
    logLine(u"[" + tag + u"] " + message);
}

void logLine(const jstring& message) {
    systemErr.println(message);
}

// The hook runs before std::exit, hence while static objects still exist.
void systemExit(int32_t status) {
    if (exitHook) exitHook();
    std::exit(status);
}

int64_t currentTimeMillis() {
    return wallClock<std::chrono::milliseconds>().count();
}

int64_t nanoTime() {
    // The result is a multiple of 1000: 1234567 ns reads as 1234000.
    return std::chrono::nanoseconds(wallClock<std::chrono::microseconds>()).count();
}

void threadSleep(int64_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
