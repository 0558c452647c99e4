/*
 * Matches exceptions to handlers, formats them and raises the common kinds. The throw helpers all
 * go through throwException, which turns UTF-8 text into the message.
 */
#include "rt/exception.h"

#include <cstdio>

// Families are ranges of the enum's numbers, so a new code must be placed inside its family's
// range. ArrayIndexOutOfBoundsException, 5, is taken by handlers for RuntimeException (4 to 9),
// Exception and itself, but not by one for IOException (1 to 3).
bool JException::isInstance(int32_t handlerCode) const {
    switch (handlerCode) {
    case Exception: return true;
    case IOException: return code >= IOException && code <= FileNotFoundException;
    case RuntimeException: return code >= RuntimeException && code <= IllegalArgumentException;
    case IllegalArgumentException: return code == NumberFormatException || code == IllegalArgumentException;
    default: return code == handlerCode;
    }
}

void JException::printStackTrace() const {
    std::fprintf(stderr, "Excepcion: %s\n", message.isNull() ? "" : toUtf8(message).c_str());
}

jstring JException::toString() const {
    const jstring label = u"Exception";
    // A null message leaves the bare label, whereas an empty one still gets the colon.
    return message.isNull() ? label : label + u": " + message;
}

void throwException(JException::Code code, const std::string& message) {
    throw JException{jstringFromUtf8(message), code};
}

void throwArrayIndexOutOfBounds(int32_t index, int32_t length) {
    throwException(JException::ArrayIndexOutOfBoundsException,
                   "ArrayIndexOutOfBoundsException: " + std::to_string(index) + " (longitud " +
                       std::to_string(length) + ")");
}

void throwNullPointer() {
    throwException(JException::NullPointerException, "NullPointerException");
}

void throwNegativeArraySize() {
    throwException(JException::NegativeArraySizeException, "NegativeArraySizeException");
}

void throwFileNotFound(const jstring& path) {
    throwException(JException::FileNotFoundException, "FileNotFoundException: " + toUtf8(path));
}
