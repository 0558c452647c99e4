/*
 * Pins down which handlers take which exception codes, how diagnostics look on standard error, and
 * what happens when the process exits.
 */
#include "rt/exception.h"

#include "rt/console.h"
#include "rt/fixtures.h"

TEST(Exception, AHandlerTakesItsFamilyOfCodes) {
    // Indexed by handler: 0 takes all ten codes, 4 takes 4 to 9, and 9 takes 8 as well as its own.
    const std::string taken[] = {"0123456789", "123", "2", "3", "456789", "5", "6", "7", "8", "89"};
    for (int32_t handler = 0; handler < 10; ++handler) {
        std::string codes;
        for (int32_t code = 0; code < 10; ++code) {
            if (JException{nullptr, code}.isInstance(handler)) codes += std::to_string(code);
        }
        EXPECT_EQ(codes, taken[handler]) << handler;
    }
}

TEST(Console, DiagnosticsAreLinesOnStandardError) {
    const std::string errors = errorsDuring([&] {
        JException{}.printStackTrace();
        printingExceptions(throwNullPointer);
        logTagged(u"ERROR GRAVE", JException{u"año %s"}.toString());
        systemErr.println(nullptr);
    });
    EXPECT_EQ(errors,
              "Excepcion: \nExcepcion: NullPointerException\n[ERROR GRAVE] Exception: año %s\nnull\n");
}

TEST(ConsoleDeathTest, ExitRunsTheHookFirst) {
    EXPECT_EXIT(systemExit(4), testing::ExitedWithCode(4), "");
    // EXPECT_EXIT runs the exit in a child process, so the hook stays set in this one and has to
    // be cleared below.
    exitHook = [] { logLine(u"closing"); };
    EXPECT_EXIT(systemExit(3), testing::ExitedWithCode(3), "closing");
    exitHook = nullptr;
}
