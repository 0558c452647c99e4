#pragma once

#include <cstdint>

#include "rt/jstring.h"
#include "rt/object.h"

/// Standard output or standard error.
class JPrintStream : public JObj {
public:
    explicit constexpr JPrintStream(bool useStderr) : toStderr(useStderr) {}

    void print(const jstring& text) const;
    void println(const jstring& text) const;

private:
    bool toStderr;
};

extern const JPrintStream systemOut;
extern const JPrintStream systemErr;

/// Writes "[tag] message" as a line to standard error.
void logTagged(const jstring& tag, const jstring& message);
void logLine(const jstring& message);

/// What systemExit runs first, when set.
inline void (*exitHook)() = nullptr;

[[noreturn]] void systemExit(int32_t status);

/// The wall clock.
int64_t currentTimeMillis();
/// The wall clock, to the microsecond.
int64_t nanoTime();
void threadSleep(int64_t milliseconds);
