#include "native/ogg_headers.h"

#include <algorithm>
#include <numeric>

namespace {

// A page is a fixed part, the length of each of its segments, and the segments.
constexpr size_t ChecksumOffset = 22;
constexpr size_t ChecksumSize = 4;
constexpr size_t SegmentCountOffset = 26;
constexpr size_t FixedSize = 27;
/// Any shorter segment ends a packet.
constexpr uint8_t FullSegment = 255;
constexpr int32_t HeaderPackets = 3;

/// The checksum is stored little-endian, and is computed with its own bytes taken as zero.
bool checksumMatches(std::span<const uint8_t> page) {
    constexpr uint32_t Polynomial = 0x04C11DB7;
    uint32_t stored = 0;
    uint32_t computed = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        if (i >= ChecksumOffset && i < ChecksumOffset + ChecksumSize) {
            stored |= uint32_t{page[i]} << (8 * (i - ChecksumOffset));
        } else {
            computed ^= uint32_t{page[i]} << 24;
        }
        for (int32_t bit = 0; bit < 8; ++bit) {
            computed = (computed << 1) ^ (computed >> 31 ? Polynomial : 0);
        }
    }
    return stored == computed;
}

}  // namespace

bool oggHeadersAreIntact(std::span<const uint8_t> file) {
    for (std::ptrdiff_t packets = 0; packets < HeaderPackets;) {
        if (file.size() < FixedSize || file.size() < FixedSize + file[SegmentCountOffset]) return false;
        const auto segments = file.subspan(FixedSize, file[SegmentCountOffset]);
        const size_t pageSize =
            std::accumulate(segments.begin(), segments.end(), FixedSize + segments.size());
        if (file.size() < pageSize || !checksumMatches(file.first(pageSize))) return false;

        packets += std::ranges::count_if(segments, [](uint8_t length) { return length < FullSegment; });
        file = file.subspan(pageSize);
    }
    return true;
}
