#pragma once

#include <cstdint>
#include <string>

#include "rt/jstring.h"

/// The one exception that the game raises and catches; `code` tells its kind.
class JException {
public:
    enum Code : int32_t {
        Exception = 0,
        IOException = 1,
        EOFException = 2,
        FileNotFoundException = 3,
        RuntimeException = 4,
        ArrayIndexOutOfBoundsException = 5,
        NullPointerException = 6,
        NegativeArraySizeException = 7,
        NumberFormatException = 8,
        IllegalArgumentException = 9,
    };

    jstring message;
    int32_t code = Exception;

    /// Whether a handler for `handlerCode` takes this exception. Some codes stand for a family.
    bool isInstance(int32_t handlerCode) const;

    /// Writes the message as one line to standard error.
    void printStackTrace() const;

    jstring toString() const;
};

[[noreturn]] void throwException(JException::Code code, const std::string& message);
[[noreturn]] void throwArrayIndexOutOfBounds(int32_t index, int32_t length);
[[noreturn]] void throwNullPointer();
[[noreturn]] void throwNegativeArraySize();
[[noreturn]] void throwFileNotFound(const jstring& path);

inline void checkIndex(int32_t index, int32_t length) {
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(length)) {
        throwArrayIndexOutOfBounds(index, length);
    }
}

/// What a raw or smart pointer points at; raises NullPointerException when it is null.
template <typename Pointer>
auto& checkedDeref(const Pointer& pointer) {
    if (!pointer) throwNullPointer();
    return *pointer;
}

/// Runs `action`. A JException that leaves it is printed and goes no further.
template <typename Action>
void printingExceptions(Action&& action) {
    try {
        action();
    } catch (const JException& exception) {
        exception.printStackTrace();
    }
}

/// Runs `action`. A JException ends it and goes no further.
template <typename Action>
void ignoringExceptions(Action&& action) {
    try {
        action();
    } catch (const JException&) {  // NOLINT(bugprone-empty-catch)
    }
}
