/*
 * Starts the program inside a test, with hooks that reach the live fixture through the static
 * `current`, so only one fixture may exist at a time and a test must set its callbacks before it
 * calls `start`.
 */
#pragma once

#include <gtest/gtest.h>

#include "native/program.h"
#include "native/test_window.h"
#include "rt/resources.h"
#include "support/console_output.h"
#include "support/scratch_folder.h"

/// Runs the shell, on whichever platform is linked, round a `TestWindow` and in an empty base directory.
class InShell : public testing::Test {
protected:
    InShell() {
        current = this;
        baseDir = folder.path();
    }
    // Runs before the members are destroyed, so the window and folder still exist during shutdown.
    ~InShell() override { shutdownHook(); }

    bool start(const std::vector<std::string>& arguments = {}) {
        return startProgram(arguments, {[] { current->onInitStatics(); }, startTestGame});
    }

    ScratchFolder folder;
    TestWindow window;
    std::function<void()> onInitStatics = [] {};
    std::function<void(const JArr<jstring>&)> onStartGame = [](const JArr<jstring>&) {};

private:
    static JLib_JFrame& startTestGame(const JArr<jstring>& arguments) {
        current->onStartGame(arguments);
        return current->window;
    }

    static inline InShell* current = nullptr;
};
