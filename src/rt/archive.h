#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rt/array.h"
#include "rt/file_handle.h"

/// The data archive: all resources in one file. Its integers are unsigned and big-endian.
///
///     u32 magic, u32 version, u32 entry count
///     for each entry: u16 name length, name, u32 offset from the start of the file, u32 size
///     the entries' contents, each scrambled
class Archive {
public:
    static constexpr const char* FileName = "MorvekTessaron.dat";
    static constexpr uint32_t Magic = 0x4D565453;  // "MVTS"
    static constexpr uint32_t Version = 1;

    struct Entry {
        uint32_t offset;
        uint32_t size;
    };

    /// Nothing when the file is missing or its header or table is damaged.
    static std::optional<Archive> openDataFile(const std::string& path);

    /// Scrambles the content of the entry at `offset`; a second call undoes it.
    static void scramble(Bytes& content, uint32_t offset);

    /// Null when there is no such entry. Doubled slashes and "./" in the name make no difference.
    const Entry* find(const std::string& name) const;

    /// Null when the content cannot be read or does not lie inside the file.
    std::unique_ptr<Bytes> read(const Entry& entry);

private:
    bool readTable();
    /// Nothing when the file ends first.
    template <typename Unsigned>
    std::optional<Unsigned> readNumber();

    FileHandle file;
    std::map<std::string, Entry> dataFileIndex;
};

/// The `size` bytes of a file that begin at `offset`; null unless all of them arrive.
std::unique_ptr<Bytes> readBlock(const FileHandle& file, int64_t offset, int64_t size);
