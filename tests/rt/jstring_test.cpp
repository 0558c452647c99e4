/*
 * Shows by example how strings of 16-bit units treat null, positions, splitting, letter case,
 * UTF-8 and numbers.
 */
#include "rt/jstring.h"

#include "rt/fixtures.h"

TEST(String, NullReadsAsAWordButCannotBeOperatedOn) {
    const jstring null;
    const jstring text = u"x";
    EXPECT_EQ(null + text, u"nullx");
    EXPECT_NE(null, u"null");
    EXPECT_NE(null, u"");
    EXPECT_FALSE(text.equalsIgnoreCase(null));
    const std::string nullPointer = "6 NullPointerException";
    EXPECT_RAISES(null.length(), nullPointer);
    // A null receiver raises even when the argument is null too, while a null argument alone just
    // compares as false.
    EXPECT_RAISES(null.equalsIgnoreCase(null), nullPointer);
    EXPECT_RAISES(text.concat(null), nullPointer);
    // Raises although there is no "y" to replace: the argument is checked with or without a match.
    EXPECT_RAISES(text.replace(u"y", null), nullPointer);
}

TEST(String, PositionsAreChecked) {
    const jstring text = u"abc";
    // A start equal to the length is allowed and gives the empty rest.
    EXPECT_EQ(text.substring(3), u"");
    EXPECT_EQ(text.substringRange(1, 2), u"b");
    EXPECT_EQ(text.indexOf(u"bc"), 1);
    EXPECT_EQ(text.indexOfChar(u'd'), -1);
    EXPECT_RAISES(text.charAt(-1), outOfBounds(-1, 3));
    EXPECT_RAISES(text.substring(4), outOfBounds(4, 3));
    // When the end lies before the start, it is the end that gets reported.
    EXPECT_RAISES(text.substringRange(2, 1), outOfBounds(1, 3));
}

TEST(String, SplitDropsOnlyTheEmptyPartsAtTheEnd) {
    // Where all parts are empty, as in ",,,", one of them still stays.
    const std::pair<jstring, JArr<jstring>> cases[] = {
        {u"a,b,,", {u"a", u"b"}}, {u",,,", {u""}}, {u",a,,b", {u"", u"a", u"", u"b"}}, {u"", {u""}}};
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(text.split(u","), parts) << toUtf8(text);
    }
}

TEST(String, ReplacesAndTrims) {
    // Matches are taken from the left without overlap, so the third letter is left over.
    EXPECT_EQ(jstring(u"aaa").replace(u"aa", u"b"), u"ba");
    // An empty target matches at each gap, both ends included.
    EXPECT_EQ(jstring(u"ab").replace(u"", u"-"), u"-a-b-");
    EXPECT_EQ(jstring(u"a_b_").replaceChar(u'_', u' '), u"a b ");
    EXPECT_EQ(jstring(u"\t a b\n").trim(), u"a b");
    EXPECT_EQ(jstring(u"  ").trim(), u"");
}

TEST(String, CaseCoversLatin1Only) {
    // ÷ sits among the small letters without being one, and the capital of ÿ lies outside Latin-1,
    // so both stay as they are.
    EXPECT_EQ(jstring(u"az{àþ÷ÿßł").toUpperCase(), u"AZ{ÀÞ÷ÿßł");
    EXPECT_EQ(jstring(u"@AZ[ÀÞ×ßŁ").toLowerCase(), u"@az[àþ×ßŁ");
    EXPECT_TRUE(jstring(u"ÀB").equalsIgnoreCase(u"àb"));
    EXPECT_FALSE(jstring(u"a").equalsIgnoreCase(u"ab"));
}

TEST(String, ConvertsToAndFromUtf8) {
    EXPECT_EQ(toUtf8(u"aéł€"), "aéł€");
    EXPECT_EQ(jstringFromUtf8("aéł€"), u"aéł€");
    // Each half of the surrogate pair becomes three bytes of its own. The usual four-byte form is
    // not read back, but gives a question mark for each byte.
    EXPECT_EQ(toUtf8(u"\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(jstringFromUtf8("\xF0\x9F\x98\x80"), u"????");
    EXPECT_EQ(jstringFromUtf8("a\xE2\x82"), u"a??");
}

TEST(String, ParsesWholeDecimalNumbers) {
    EXPECT_EQ(parseInt(u" 42"), 42);
    EXPECT_EQ(parseInt(u"-7"), -7);
    // Held at the limit, not wrapped: 4294967297 is 2^32 + 1 and would wrap to 1.
    EXPECT_EQ(parseInt(u"4294967297"), INT32_MAX);
    EXPECT_EQ(parseInt(u"-99999999999999999999"), INT32_MIN);
    for (const jstring& text : JArr<jstring>{u"42 ", u"", u"4x", u"-", nullptr}) {
        EXPECT_RAISES(parseInt(text), "8 NumberFormatException") << toUtf8(text);
    }
}

TEST(String, WritesValuesByTheirType) {
    // An int8_t is written as a number, not as the character with that code.
    EXPECT_EQ(jstring(u"") + -5 + u' ' + true + u' ' + int8_t{65}, u"-5 true 65");
    EXPECT_EQ(JStringBuffer().append(3.0F).append(u" ").append(0.1F).append(nullptr).toString(),
              u"3.0 0.1null");
    EXPECT_EQ(jstring(toU16Float(12345678.0F)), u"1.234568e+07");
    EXPECT_EQ(formatInt(u"día %02d", 7), u"día 07");
    // The text is cut off at 63 characters.
    EXPECT_EQ(formatInt(u"%100d", 7).length(), 63);
}
