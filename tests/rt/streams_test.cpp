/*
 * Checks the byte streams, the file streams and file names against exact bytes, return values and
 * raised messages. The first two tests stay in memory, where one stream reads back what another
 * wrote. The others go to the file system, each with a fresh base directory from the fixture.
 */
#include "rt/streams.h"

#include "rt/file.h"
#include "rt/fixtures.h"

TEST(Streams, DataIsBigEndianAndEndsInAnException) {
    JByteArrayOutputStream sink;
    JDataOutputStream out(sink);
    out.writeInt(258);
    out.writeInt(-2);
    // As a signed short this is -32768: it goes out as the bytes -128 and 0, and comes back
    // negative.
    out.writeShort(0x8000);
    out.writeBoolean(true);
    const Bytes bytes = sink.toByteArray();
    EXPECT_EQ(bytes, (Bytes{0, 0, 1, 2, -1, -1, -1, -2, -128, 0, 1}));

    JByteArrayInputStream source(bytes);
    JDataInputStream in(source);
    EXPECT_EQ(in.readInt(), 258);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.readShort(), -32768);
    // The reads so far took 4 + 4 + 2 of the 11 bytes, so only the boolean's byte is left. The
    // failed read uses it up too, hence nothing is available afterwards.
    EXPECT_RAISES(in.readInt(), "2 EOFException");
    EXPECT_EQ(in.available(), 0);
    EXPECT_EQ(in.read(), -1);
}

TEST(Streams, BlockReadsStayInsideBothArrays) {
    const Bytes bytes{1, 2, 3};
    JByteArrayInputStream in(bytes);
    Bytes into(4);
    // The count of 10 is cut to the 3 bytes there are before the bounds are checked, so the
    // message gives 2 + 3 = 5 against a length of 4.
    EXPECT_RAISES(in.readBytes(into, 2, 10), outOfBounds(5, 4));
    EXPECT_RAISES(in.readBytes(into, -1, 2), outOfBounds(1, 4));
    EXPECT_EQ(in.readBytes(into, 0, -1), 0);
    EXPECT_EQ(in.readBytes(into, 1, 10), 3);
    EXPECT_EQ(into, (Bytes{0, 1, 2, 3}));
    EXPECT_EQ(in.readBytes(into, 0, 1), -1);
}

using Files = InFreshBaseDir;

TEST_F(Files, AreWrittenRenamedReadAndDeleted) {
    const JFile draft(getBaseDir() + u"borrador-ñ");
    const JFile saved(getBaseDir() + u"saved");
    writeFile("saved", "an older file");
    JFileOutputStream out = JFileOutputStream::fromFile(draft);
    out.writeBytes(Bytes{7, -1, 9}, 1, 2);
    out.sync();
    EXPECT_EQ(draft.length(), 2);
    out.close();
    // Writing after the close raises nothing, and the byte is dropped: the renamed file still
    // holds 2.
    out.write(1);
    out.close();

    EXPECT_TRUE(draft.renameTo(saved));
    EXPECT_FALSE(draft.exists());
    JFileInputStream in = JFileInputStream::fromFile(saved);
    EXPECT_EQ(in.available(), 2);
    EXPECT_EQ(in.read(), 255);
    EXPECT_TRUE(saved.deleteFile());
    EXPECT_FALSE(saved.deleteFile());
    EXPECT_EQ(saved.length(), 0);
}

TEST_F(Files, ThatCannotBeOpenedRaise) {
    const jstring path = getBaseDir() + u"no/such";
    EXPECT_RAISES(JFileInputStream(path), "3 FileNotFoundException: " + toUtf8(path));
    EXPECT_RAISES(JFileOutputStream(path), "3 FileNotFoundException: " + toUtf8(path));
    EXPECT_RAISES(JFileInputStream(getBaseDir()), "3 FileNotFoundException: " + baseDir);
}

TEST_F(Files, AnUnreadableNameIsStillPresent) {
    const JFile link(getBaseDir() + u"link");
    EXPECT_FALSE(link.isPresent());
    std::filesystem::create_symlink("nowhere", resolvePath("link"));
    EXPECT_FALSE(link.exists());
    EXPECT_TRUE(link.isPresent());
}

TEST_F(Files, AFullDiskIsReported) {
    const std::string failure = "1 IOException: /dev/full";
    JFileOutputStream large(u"/dev/full");
    EXPECT_RAISES(large.writeBytes(Bytes(100'000), 0, 100'000), failure);
    for (const auto finish : {&JFileOutputStream::sync, &JFileOutputStream::close}) {
        JFileOutputStream small(u"/dev/full");
        // A single byte is accepted quietly; the error comes only from the sync or close that
        // follows.
        small.write(1);
        EXPECT_RAISES((small.*finish)(), failure);
    }
}
