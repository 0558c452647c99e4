/*
 * Holds the generators against known values and against a twin that draws raw bits.
 */
#include "rt/random.h"

#include "rt/fixtures.h"

class Random : public testing::Test {
    // fixedSeed is global: a seed left behind would make the generators of the unseeded test
    // equal.
    void TearDown() override { fixedSeed = -1; }
};

TEST_F(Random, ASeededSiteHasItsOwnFixedSequence) {
    fixedSeed = 7;
    // A draw at one site must not shift the sequence of another.
    newNamedRandom("morvek.Morvek#0").nextInt();
    JRandom random = newNamedRandom("morvek.j#0");
    // Worked out apart from this code, in unbounded integers.
    for (const int32_t expected : {1462775759, 142478975, -756055983}) {
        EXPECT_EQ(random.nextInt(), expected);
    }
    EXPECT_EQ(fixedSeed, 7);
}

TEST_F(Random, UnseededGeneratorsDiffer) {
    const auto firstDraws = [] {
        JRandom random = newNamedRandom("site");
        return std::pair{random.nextInt(), random.nextInt()};
    };
    EXPECT_NE(firstDraws(), firstDraws());
}

TEST_F(Random, BoundedDrawsTakeTheHighBitsOrRejectTheUnevenTail) {
    JRandom random(1);
    JRandom twin(1);
    // The refusal may not use up a draw, because the twin makes none here and both have to stay in
    // step.
    EXPECT_RAISES(random.nextIntBounded(0), "9 IllegalArgumentException: bound must be positive");
    // This bound fits into 31 bits only once, so about every second draw is rejected.
    constexpr int32_t Bound = (1 << 30) + 1;
    for (int i = 0; i < 100; ++i) {
        // 16 is a power of two, so the top 4 bits are the result; 10 is not, and takes a remainder
        // of 31 bits.
        ASSERT_EQ(random.nextIntBounded(16), twin.next(4));
        ASSERT_EQ(random.nextIntBounded(10), twin.next(31) % 10);
        int32_t accepted = Bound;
        while (accepted >= Bound) {
            accepted = twin.next(31);
        }
        ASSERT_EQ(random.nextIntBounded(Bound), accepted);
    }
}
