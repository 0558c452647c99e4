/*
 * Each generator is a 48-bit state that one multiply and add moves on, and a draw hands out its
 * top bits. Every start value passes through the same scrambling constructor, whether it comes
 * from the caller, the clock or `fixedSeed`.
 */
#include "rt/random.h"

#include <bit>

#include "rt/console.h"
#include "rt/exception.h"

namespace {

constexpr int32_t StateBits = 48;
constexpr uint64_t StateMask = (uint64_t{1} << StateBits) - 1;
constexpr uint64_t Multiplier = 0x5DEECE66D;
constexpr uint64_t Addend = 0xB;
constexpr uint64_t UniquifierStep = 1181783497276652981;

/// Keeps apart the generators that are made in the same microsecond.
uint64_t seedUniquifier = 8682522807148012;

uint64_t nextStart() {
    if (fixedSeed >= 0) {
        const auto start = static_cast<uint64_t>(fixedSeed);
        // Counted up so that the next generator starts elsewhere.
        fixedSeed = static_cast<int64_t>(start + 1);
        return start;
    }
    seedUniquifier *= UniquifierStep;
    const auto nanoseconds = static_cast<uint64_t>(nanoTime());
    return seedUniquifier ^ nanoseconds ^ static_cast<uint64_t>(currentTimeMillis());
}

uint32_t fnv1a32(std::string_view text) {
    constexpr uint32_t OffsetBasis = 2166136261;
    constexpr uint32_t Prime = 16777619;
    uint32_t hash = OffsetBasis;
    for (const char byte : text) {
        // Without the cast, a negative char would flip the hash's upper bits as well.
        hash = (hash ^ static_cast<uint8_t>(byte)) * Prime;
    }
    return hash;
}

}  // namespace

JRandom::JRandom() : JRandom(nextStart()) {}

JRandom::JRandom(uint64_t start) : seed((start ^ Multiplier) & StateMask) {}

int32_t JRandom::next(int32_t bits) {
    // The product may wrap at 64 bits without harm, because the mask keeps the low 48 bits only.
    seed = (seed * Multiplier + Addend) & StateMask;
    return static_cast<int32_t>(seed >> (StateBits - bits));
}

int32_t JRandom::nextIntBounded(int32_t bound) {
    if (bound <= 0) {
        throwException(JException::IllegalArgumentException,
                       "IllegalArgumentException: bound must be positive");
    }
    constexpr int32_t DrawBits = 31;
    const auto range = static_cast<uint32_t>(bound);
    // The high bits of such a generator are its best ones.
    if (std::has_single_bit(range)) {
        // For a bound of 8 this yields the draw's top three bits. The product needs 64 bits.
        return static_cast<int32_t>((int64_t{bound} * next(DrawBits)) >> DrawBits);
    }

    while (true) {
        const auto draw = static_cast<uint32_t>(next(DrawBits));
        // With a bound of 3, the draws 2147483646 and 2147483647 begin a block that 31 bits cannot
        // complete, so they are drawn again.
        const uint32_t value = draw % range;
        // A draw from the last, incomplete block of `range` values would favour the small results.
        if (draw - value + (range - 1) <= uint32_t{INT32_MAX}) return static_cast<int32_t>(value);
    }
}

JRandom newNamedRandom(std::string_view siteKey) {
    // `fixedSeed` is not counted up here, so the same key gives the same sequence again.
    return fixedSeed < 0 ? JRandom() : JRandom(static_cast<uint64_t>(fixedSeed) + fnv1a32(siteKey));
}
