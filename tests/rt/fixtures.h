/*
 * Lets the tests state exceptions, bytes and files as plain text. raisedBy turns an exception into
 * the "code message" form that outOfBounds also builds, and EXPECT_RAISES compares the two.
 * InFreshBaseDir points baseDir at a new scratch folder, where writeFile puts the files that a
 * test wants found.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rt/resources.h"
#include "support/console_output.h"
#include "support/scratch_folder.h"

inline void PrintTo(const jstring& text, std::ostream* out) {
    *out << toUtf8(text);
}

/// "code message" of the exception that `action` raises, or "nothing".
template <typename Action>
std::string raisedBy(Action action) {
    try {
        action();
    } catch (const JException& exception) {
        return std::to_string(exception.code) + " " + toUtf8(exception.message);
    }
    return "nothing";
}

// Remains an EXPECT_EQ, so a note can be added with <<. An expression that raises nothing shows up
// as "nothing".
#define EXPECT_RAISES(expression, expected) EXPECT_EQ(raisedBy([&] { (void)(expression); }), expected)

inline std::string outOfBounds(int index, int length) {
    return "5 ArrayIndexOutOfBoundsException: " + std::to_string(index) + " (longitud " +
           std::to_string(length) + ")";
}

inline Bytes bytesOf(const std::string& text) {
    return Bytes(std::span(reinterpret_cast<const signed char*>(text.data()), text.size()));
}

// The word for null keeps a missing file apart from an empty one.
inline std::string textOf(const std::unique_ptr<Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(null)";
}

// Gives the low `size` bytes, at most 4: 0x0100 is "\1\0" in two bytes and "\0" in one.
inline std::string bigEndian(uint32_t value, int size) {
    std::string bytes;
    while (size-- > 0) {
        bytes += static_cast<char>(value >> (8 * size));
    }
    return bytes;
}

/// Gives each test an empty base directory.
class InFreshBaseDir : public testing::Test {
protected:
    InFreshBaseDir() { moveToFreshDir(); }

    // Replaces the folder in use, so later writeFile calls go to the new one.
    void moveToFreshDir() { baseDir = folder.emplace().path(); }
    void writeFile(const std::string& name, const std::string& content) const {
        folder->write(name, content);
    }

private:
    std::optional<ScratchFolder> folder;
};
