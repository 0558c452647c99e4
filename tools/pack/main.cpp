// pack_archive RES_DIR OUT_FILE: packs a resource tree into the game's data archive (see rt/archive.h).

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "rt/archive.h"
#include "rt/file.h"

namespace {

namespace fs = std::filesystem;

/// Contents by entry name. Sorted, so that the same tree always gives the same archive.
using Entries = std::map<std::string, Bytes>;

Entries readTree(const fs::path& resDir) {
    Entries entries;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(resDir)) {
        if (item.is_directory()) continue;
        const FileHandle file = openFile(item.path().string(), "rb");
        const auto size = fileSize(file);
        // This asks whether the size is known, not whether it is above zero, so an empty file
        // still goes on to be read.
        const auto content = size ? readBlock(file, 0, *size) : nullptr;
        if (!content) throw std::runtime_error("cannot read " + item.path().string());
        // Names start with res/ whatever the folder is called, and generic_string() gives forward
        // slashes on every platform.
        entries["res/" + item.path().lexically_relative(resDir).generic_string()] = std::move(*content);
    }
    return entries;
}

size_t tableSize(const Entries& entries) {
    // Must match what writeArchive() puts before the contents, byte for byte, because the first
    // offset comes from here. One entry named `res/a` takes 12 + 2 + 5 + 8 = 27 bytes.
    size_t size = 3 * sizeof(uint32_t);
    for (const auto& [name, content] : entries) {
        size += sizeof(uint16_t) + name.size() + 2 * sizeof(uint32_t);
    }
    return size;
}

void writeArchive(JDataOutputStream out, Entries entries) {
    out.writeInt(Archive::Magic);
    out.writeInt(Archive::Version);
    out.writeInt(static_cast<int32_t>(entries.size()));
    // Kept in 64 bits so that the sum below can pass INT32_MAX and be caught, instead of
    // overflowing.
    auto offset = static_cast<int64_t>(tableSize(entries));
    for (auto& [name, content] : entries) {
        if (offset + content.length > INT32_MAX) throw std::runtime_error("the archive is too large");
        out.writeShort(static_cast<int32_t>(name.size()));
        for (const char letter : name) {
            out.write(letter);
        }
        out.writeInt(static_cast<int32_t>(offset));
        out.writeInt(content.length);
        // Changes the content in place, which is why the entries are taken by value. It is given
        // the same offset that the table records.
        Archive::scramble(content, static_cast<uint32_t>(offset));
        offset += content.length;
    }
    // The contents must follow in the order of the table, or the offsets would not fit; the sorted
    // map gives both loops the same order.
    for (const auto& [name, content] : entries) {
        out.writeBytes(content, 0, content.length);
    }
    out.close();
}

/// The archive gets its name only when it is whole.
void pack(const fs::path& resDir, const std::string& outFile) {
    // The whole tree is read before the output is opened, so an unreadable file stops the run
    // before anything is written.
    Entries entries = readTree(resDir);
    const std::string unfinished = outFile + ".part";
    JFileOutputStream file(jstringFromUtf8(unfinished));
    writeArchive(JDataOutputStream(file), std::move(entries));
    // writeArchive() has closed the stream by now. If it threw, this line is not reached and an
    // earlier archive stays as it was.
    fs::rename(unfinished, outFile);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pack_archive RES_DIR OUT_FILE\n", stderr);
        return 2;
    }
    try {
        pack(argv[1], argv[2]);
        return 0;
    } catch (const JException& failure) {
        std::fprintf(stderr, "pack_archive: %s\n", toUtf8(failure.message).c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pack_archive: %s\n", failure.what());
    }
    return 1;
}
