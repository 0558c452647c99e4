#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// Chance that falls the same way on every machine, so that a trial's number is enough to repeat it.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}

    int32_t any() { return static_cast<int32_t>(engine()); }
    int32_t below(size_t limit) { return static_cast<int32_t>(engine() % limit); }
    int32_t between(int32_t first, int32_t last) { return first + below(last - first + 1); }
    bool oneIn(int32_t times) { return below(times) == 0; }

    template <typename Choices>
    auto& oneOf(Choices& choices) {
        return std::begin(choices)[below(std::end(choices) - std::begin(choices))];
    }

private:
    std::mt19937 engine;
};
