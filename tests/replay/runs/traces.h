/*
 * Reads one line from each process per pass, and stops at the first difference or when both run
 * dry together.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/child_process.h"

enum class Compared { Slots, SlotsAndPictures };

/// Reads the traces of two replays side by side, and names the first pass in which they differ.
inline testing::AssertionResult takeTheSameCourse(ChildProcess& one, ChildProcess& other, Compared compared) {
    // The slot digest is all that stands before the first space.
    const auto slotOf = [](const std::string& line) { return line.substr(0, line.find(' ')); };
    for (int32_t pass = 0;; ++pass) {
        const std::string ones = one.readLine();
        const std::string others = other.readLine();
        // If only one trace has ended, its empty line differs from the other's digest, and the
        // pass is reported as a difference of slot images.
        if (ones.empty() && others.empty()) return testing::AssertionSuccess();
        const bool sameSlot = slotOf(ones) == slotOf(others);
        if (sameSlot && (compared == Compared::Slots || ones == others)) continue;
        return testing::AssertionFailure() << "the " << (sameSlot ? "pictures" : "slot images")
                                           << " first differ in pass " << pass << ":\n"
                                           << ones << '\n'
                                           << others << '\n'
                                           << one.errors() << other.errors();
    }
}
