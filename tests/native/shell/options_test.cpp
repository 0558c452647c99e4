/*
 * Checks how options are read into the shell's global settings and how tool types are turned into
 * such arguments. A call of `readOptions` sets the settings anew and returns the arguments that
 * are no options.
 */
#include "native/options.h"

#include <gmock/gmock.h>

#include "rt/random.h"

namespace {

using testing::ElementsAre;
using Arguments = std::vector<std::string>;

TEST(Options, AreReadInEitherFormAndAnyCase) {
    struct Case {
        Arguments arguments;
        int32_t scale = 2;
        bool fullscreen = false;
        bool log = false;
        std::string renderer = {};
        int64_t seed = -1;
    };
    // A scale is held within 1 to 3: 4294967297 is 2^32 + 1 and would pass for 1 if it were cut to
    // 32 bits. The last of repeated options wins, and a number ends at the first character that is
    // no digit. The empty case shows that nothing stays from the case before.
    const Case cases[] = {
        {.arguments = {"-FullScreen", "log"}, .fullscreen = true, .log = true},
        {.arguments = {"RENDERER=first", "-renderer=Soft=ware"}, .renderer = "Soft=ware"},
        {.arguments = {"seed=9000000000x"}, .seed = 9'000'000'000},
        {.arguments = {"-SCALE=9"}, .scale = 3},
        {.arguments = {"-scale=4294967297"}, .scale = 3},
        {.arguments = {"scale=0"}, .scale = 1},
        {.arguments = {"-scale=x"}, .scale = 1},
        {.arguments = {"-scale=1", "-scale=3"}, .scale = 3},
        {.arguments = {"-scale=3", "-scale=Fullscreen"}, .scale = 3, .fullscreen = true},
        {.arguments = {}},
    };
    for (const Case& wanted : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted.arguments));
        EXPECT_THAT(readOptions(wanted.arguments), testing::IsEmpty());
        EXPECT_EQ(std::tie(windowScale, startFullscreen, writeLog, requestedRenderer, fixedSeed),
                  std::tie(wanted.scale, wanted.fullscreen, wanted.log, wanted.renderer, wanted.seed));
    }
}

TEST(Options, LeaveNearMissesToTheGame) {
    const Arguments others{"de", "-scale", "--log", "-log=1", "-logs", "-", ""};
    EXPECT_EQ(readOptions(others), others);
    EXPECT_FALSE(writeLog);
}

TEST(Options, ToolTypesBecomeArgumentsInAFixedOrder) {
    // Here the first SCALE wins, the bare LANGUAGE value leads, and LOG counts by its presence,
    // even as "LOG=no".
    EXPECT_THAT(argumentsFromToolTypes({"LOG=no", "seed=7", "TURBO", "RENDERER=software", "SCALE=1",
                                        "SCALE=3", "FULLSCREEN", "LANGUAGE=it"}),
                ElementsAre("it", "-fullscreen", "-scale=1", "-renderer=software", "-seed=7", "-log"));
    EXPECT_THAT(argumentsFromToolTypes({"(FULLSCREEN)", "LOGO", ""}), testing::IsEmpty());
}

}  // namespace
