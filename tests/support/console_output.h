#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

/// What `action` writes to standard error.
inline std::string errorsDuring(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

/// What `action` writes to standard output.
inline std::string outputDuring(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
