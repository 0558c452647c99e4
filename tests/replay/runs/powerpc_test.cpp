/*
 * Holds the trace of one replay executable against that of the host's, with the digests of slots
 * and pictures alike.
 */
#include "replay/runs/traces.h"

namespace {

TEST(SolvedKeys, GiveTheHostsSlotImageAndPictureInEveryPass) {
    ChildProcess host(MORVEK_HOST_REPLAY " trace");
    ChildProcess emulated(MORVEK_REPLAY " trace");
    ASSERT_TRUE(takeTheSameCourse(host, emulated, Compared::SlotsAndPictures));
    EXPECT_EQ(host.wait(), 0) << host.errors();
    EXPECT_EQ(emulated.wait(), 0);
    EXPECT_EQ(emulated.errors(), "");
}

}  // namespace
