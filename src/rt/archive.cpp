/*
 * Opens the data archive, loads its table into an index by name and hands out entries unscrambled.
 * The table is read in sequence right after opening, while contents are fetched later by seeking,
 * so reading an entry moves the position of the shared file. Lookups normalise the name they are
 * given but the table's names are stored as they stand, so an entry is found only if its stored
 * name is already in normal form.
 */
#include "rt/archive.h"

#include <array>
#include <cstdio>

namespace {

// Drops slashes and "./" wherever a segment would begin, so "./img//a.gif" becomes "img/a.gif" and
// a leading slash vanishes. "../a" stays as it is, because its second dot no longer stands at the
// start of a segment.
std::string normalised(const std::string& name) {
    std::string result;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool atSegmentStart = result.empty() || result.back() == '/';
        const bool redundant = name[i] == '/' || name.compare(i, 2, "./") == 0;
        if (!atSegmentStart || !redundant) result += name[i];
    }
    return result;
}

}  // namespace

std::optional<Archive> Archive::openDataFile(const std::string& path) {
    Archive archive;
    archive.file = openFile(path, "rb");
    if (!archive.file || !archive.readTable()) return std::nullopt;
    return archive;
}

// XORs the bytes with a stream that depends on nothing but the offset and the position. Changing a
// constant makes existing archives unreadable.
void Archive::scramble(Bytes& content, uint32_t offset) {
    constexpr uint32_t OffsetFactor = 0x6D2F81C5;
    constexpr uint32_t Salt = 0x13270B1E;
    constexpr uint32_t Multiplier = 1664525;
    constexpr uint32_t Addend = 1013904223;
    uint32_t state = (offset * OffsetFactor) ^ Salt;
    for (signed char& byte : content) {
        state = state * Multiplier + Addend;
        byte = static_cast<signed char>(static_cast<uint8_t>(byte) ^ (state >> 24));
    }
}

const Archive::Entry* Archive::find(const std::string& name) const {
    const auto found = dataFileIndex.find(normalised(name));
    return found == dataFileIndex.end() ? nullptr : &found->second;
}

std::unique_ptr<Bytes> Archive::read(const Entry& entry) {
    // Added in 64 bits, since an offset of 4000000000 and a size of 500000000 would wrap to
    // 205032704 in 32 and pass. The test also comes before a block of the claimed size is
    // allocated.
    if (int64_t{entry.offset} + entry.size > fileSize(file).value_or(0)) return nullptr;
    auto content = readBlock(file, entry.offset, entry.size);
    if (content) scramble(*content, entry.offset);
    return content;
}

template <typename Unsigned>
std::optional<Unsigned> Archive::readNumber() {
    std::array<uint8_t, sizeof(Unsigned)> bytes{};
    if (std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) return std::nullopt;
    Unsigned value = 0;
    for (const uint8_t byte : bytes) {
        // The first byte ends up highest: 01 02 gives 258.
        value = static_cast<Unsigned>(value << 8 | byte);
    }
    return value;
}

bool Archive::readTable() {
    // An empty optional differs from any number, so a file that ends here is refused too.
    if (readNumber<uint32_t>() != Magic || readNumber<uint32_t>() != Version) return false;
    for (uint32_t left = readNumber<uint32_t>().value_or(0); left > 0; --left) {
        const auto nameLength = readNumber<uint16_t>();
        if (!nameLength) return false;
        std::string name(*nameLength, '\0');
        if (std::fread(name.data(), 1, name.size(), file.get()) != name.size()) return false;
        const uint32_t offset = readNumber<uint32_t>().value_or(0);
        const uint32_t size = readNumber<uint32_t>().value_or(0);
        // A repeated name keeps its last entry.
        dataFileIndex[name] = {offset, size};
    }
    return true;
}

std::unique_ptr<Bytes> readBlock(const FileHandle& file, int64_t offset, int64_t size) {
    // Must precede the narrowing to int32_t below. A size of 0 is valid and gives an empty block,
    // not null.
    if (size > INT32_MAX) throwNegativeArraySize();
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) return nullptr;
    auto block = std::make_unique<Bytes>(static_cast<int32_t>(size));
    const auto wanted = static_cast<size_t>(size);
    if (std::fread(block->data(), 1, wanted, file.get()) != wanted) return nullptr;
    return block;
}
