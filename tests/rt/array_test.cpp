/*
 * Pins down what arrays promise: zeroed elements, checked indexes, copies that share nothing, and
 * elements reached by a text key read as a decimal index.
 */
#include "rt/array.h"

#include "rt/fixtures.h"

TEST(Array, StartsZeroedAndChecksEveryIndex) {
    const JArr<int32_t> three(3);
    EXPECT_EQ(three, (JArr<int32_t>{0, 0, 0}));
    EXPECT_RAISES(three[-1], outOfBounds(-1, 3));
    EXPECT_RAISES(three[3], outOfBounds(3, 3));
    EXPECT_RAISES(JArr<int32_t>(0)[0], outOfBounds(0, 0));
    EXPECT_RAISES(JArr<int32_t>()[0], outOfBounds(0, 0));
    EXPECT_RAISES(JArr<bool>(-2), "7 NegativeArraySizeException");
}

TEST(Array, ACopyHasItsOwnElements) {
    const JArr<jstring> original{u"a", u"b"};
    JArr<jstring> copy;
    copy = original;
    copy[1] = u"c";
    EXPECT_EQ(original[1], u"b");
    EXPECT_EQ(copy, (JArr<jstring>{u"a", u"c"}));
}

// A key is read up to the first character that is no digit, so " +2x" means 2 and "letters" means
// 0. The value is cut to the element type: 300 - 256 = 44.
TEST(Array, StoresNumbersByDecimalKey) {
    Bytes bytes(3);
    EXPECT_TRUE(bytes.setField(" +2x", 300));
    EXPECT_TRUE(bytes.setField("letters", -1));
    EXPECT_FALSE(bytes.setField("3", 1));
    EXPECT_FALSE(bytes.setField("-1", 1));
    EXPECT_EQ(bytes, (Bytes{-1, 0, 44}));
    EXPECT_EQ(bytes.getField("1"), nullptr);

    JArr<bool> flags(1);
    // 256 has to count as true, although its low byte is 0.
    EXPECT_TRUE(flags.setField("0", 256));
    EXPECT_TRUE(flags[0]);
}

TEST(Array, HandsOutObjectsByDecimalKey) {
    JObj object;
    JArr<JObj*> borrowed{nullptr, &object};
    EXPECT_EQ(borrowed.getField("0"), nullptr);
    EXPECT_EQ(borrowed.getField("1"), &object);
    EXPECT_EQ(borrowed.getField("2"), nullptr);
    EXPECT_FALSE(borrowed.setField("0", 1));

    JArr<Bytes> rows(2);
    // A nested array is handed out as the address of the element itself.
    EXPECT_EQ(rows.getField("1"), &rows[1]);
    EXPECT_EQ(JArr<jstring>{u"a"}.getField("0"), nullptr);
}
