#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of enumerators, kept and saved as one word in which bit k stands for the enumerator of value k.
template <typename Member>
struct Mask {
    int32_t bits = 0;

    constexpr Mask() = default;
    constexpr Mask(Member member) : bits(1 << static_cast<int32_t>(member)) {}  // NOLINT: a set of one
    constexpr Mask(std::initializer_list<Member> members) {
        for (const Member member : members) add(member);
    }

    static constexpr Mask fromBits(int32_t word) {
        Mask mask;
        mask.bits = word;
        return mask;
    }
    /// Every member from the first up to and including `last`.
    static constexpr Mask upTo(Member last) { return fromBits(Mask(last).bits * 2 - 1); }
    static constexpr Mask everything() { return fromBits(-1); }

    /// Whether all of `members` are in the set.
    constexpr bool has(Mask members) const { return (bits & members.bits) == members.bits; }
    constexpr bool hasAnyOf(Mask members) const { return (bits & members.bits) != 0; }

    constexpr Mask with(Mask members) const { return fromBits(bits | members.bits); }
    constexpr Mask without(Mask members) const { return fromBits(bits & ~members.bits); }
    constexpr Mask within(Mask members) const { return fromBits(bits & members.bits); }
    constexpr void add(Mask members) { bits |= members.bits; }
    constexpr void remove(Mask members) { bits &= ~members.bits; }

    constexpr bool operator==(const Mask&) const = default;
};
