/*
 * Builds archives byte by byte and reads resources back, to settle whether the archive or a plain
 * file answers. header and record make up the table, and archiveWith adds the scrambled content.
 * An archive has to be in place before the first lookup in its base directory, because a failure
 * to read it is remembered until the directory changes.
 */
#include "rt/resources.h"

#include "rt/archive.h"
#include "rt/fixtures.h"

namespace {

constexpr uint32_t ContentOffset = 100;

std::string header(uint32_t count, uint32_t version = 1) {
    return "MVTS" + bigEndian(version, 4) + bigEndian(count, 4);
}

// The name's length takes 2 bytes, offset and size 4 each, so "res/a" needs 2 + 5 + 8 = 15 bytes.
std::string record(const std::string& name, uint32_t offset, uint32_t size) {
    return bigEndian(static_cast<uint32_t>(name.size()), 2) + name + bigEndian(offset, 4) +
           bigEndian(size, 4);
}

/// The table, and the word "packed" at ContentOffset.
std::string archiveWith(std::string table) {
    Bytes content = bytesOf("packed");
    // Scrambling depends on the offset, which has to be the one where the content will stand.
    Archive::scramble(content, ContentOffset);
    // Fills up with zeros to the content. A table of more than 100 bytes would be cut here.
    table.resize(ContentOffset);
    return table.append(content.begin(), content.end());
}

using Resources = InFreshBaseDir;

}  // namespace

TEST_F(Resources, ComeFromTheArchiveFirstAndThenFromFiles) {
    writeFile("res/a", "plain a");
    writeFile("res/b", "plain b");
    // Of two entries with the same name the later one counts; the first would give a single byte.
    // The empty entry starts at 106, exactly the end of the file, which is still allowed.
    writeFile(Archive::FileName, archiveWith(header(3) + record("res/a", 0, 1) + record("res/empty", 106, 0) +
                                             record("res/a", ContentOffset, 6)));
    EXPECT_TRUE(hasDataFile());
    for (const char* path : {"/res/a", "res//a", "res/./a", "./res/a"}) {
        EXPECT_EQ(textOf(readFileBytes(resolvePath(path))), "packed") << path;
    }
    // ".." is not folded away, so the name misses the archive's entry and the plain file is read.
    EXPECT_EQ(textOf(getResourceBytes(u"../res/a")), "plain a");
    EXPECT_EQ(textOf(getResourceBytes(u"b")), "plain b");
    EXPECT_EQ(textOf(getResourceBytes(u"empty")), "");
    EXPECT_EQ(getResourceBytes(u"A"), nullptr);
    EXPECT_EQ(getResourceBytes(u""), nullptr);
}

TEST_F(Resources, ADamagedTableMeansNoArchiveForGood) {
    const std::string entry = record("res/a", ContentOffset, 6);
    // In turn: an empty file, a short mark, a wrong mark, a wrong version, a second record cut
    // within its name length, one cut within its name, and a count that the file cannot hold.
    const std::string damaged[] = {"",
                                   "MVT",
                                   "MVTX" + archiveWith(header(1) + entry).substr(4),
                                   archiveWith(header(1, 2) + entry),
                                   header(2) + entry + entry.substr(0, 1),
                                   header(2) + entry + entry.substr(0, 4),
                                   archiveWith(header(UINT32_MAX) + entry)};
    for (const std::string& archive : damaged) {
        SCOPED_TRACE(testing::PrintToString(archive));
        moveToFreshDir();
        writeFile("res/a", "plain");
        writeFile(Archive::FileName, archive);
        EXPECT_EQ(textOf(getResourceBytes(u"a")), "plain");
        // Even a good archive changes nothing now, as the failure is remembered for this base
        // directory.
        writeFile(Archive::FileName, archiveWith(header(1) + entry));
        EXPECT_FALSE(hasDataFile());
    }
}

TEST_F(Resources, AnEntryOutsideTheFileIsNullEvenBesideAPlainFile) {
    // The file has 106 bytes: 100 + 7 ends one byte too far, and 107 starts beyond the end even
    // with size 0. In 32 bits, UINT32_MAX + 2 would wrap to 1 and seem to fit.
    const Archive::Entry entries[] = {
        {ContentOffset, 7}, {107, 0}, {0, INT32_MAX}, {0, UINT32_MAX}, {UINT32_MAX, 2}};
    for (const auto& [offset, size] : entries) {
        moveToFreshDir();
        writeFile("res/a", "plain");
        writeFile(Archive::FileName, archiveWith(header(1) + record("res/a", offset, size)));
        EXPECT_EQ(getResourceBytes(u"a"), nullptr) << offset << " + " << size;
    }
}

#ifdef PACK_ARCHIVE
TEST_F(Resources, ThePackerWritesWhatTheReaderReads) {
    const std::pair<std::string, std::string> files[] = {
        {"z", "the last word"}, {"es/año.png", std::string("\0\xFF\x80", 3)}, {"a/b/empty", ""}};
    for (const auto& [name, content] : files) {
        // Written below tree and not res, so the reads further down can only be answered by the
        // archive.
        writeFile("tree/" + name, content);
    }
    const auto pack = [](const std::string& tree) {
        const std::string command =
            "'" PACK_ARCHIVE "' '" + resolvePath(tree) + "' '" + resolvePath(Archive::FileName) + "'";
        return std::system(command.c_str());
    };
    ASSERT_EQ(pack("tree/"), 0);
    // A failed run has to leave the archive from the first run intact, since it is read below.
    EXPECT_NE(pack("no-tree"), 0);

    for (const auto& [name, content] : files) {
        EXPECT_EQ(textOf(getResourceBytes(jstringFromUtf8(name))), content);
    }
    const std::string archive = textOf(readFileBytes(resolvePath(Archive::FileName)));
    // Entries are sorted by path, although "z" was the first file written.
    EXPECT_LT(archive.find("res/a/b/empty"), archive.find("res/es/"));
    EXPECT_LT(archive.find("res/es/"), archive.find("res/z"));
    // The content is scrambled, so its text cannot be found in the archive.
    EXPECT_EQ(archive.find("the last word"), std::string::npos);
}
#endif
