#include "replay/runs/traces.h"

namespace {

TEST(SolvedKeys, WinBlindAndAlikeWithoutAudioOrSteadyTime) {
    ChildProcess steady(MORVEK_REPLAY " trace");
    ChildProcess troubled(MORVEK_REPLAY " troubled");
    // A frame that is not presented is not enlarged either, so the pictures do differ.
    ASSERT_TRUE(takeTheSameCourse(steady, troubled, Compared::Slots));
    EXPECT_EQ(steady.wait(), 0);
    EXPECT_EQ(steady.errors(), "");
    EXPECT_EQ(troubled.wait(), 0);
}

}  // namespace
