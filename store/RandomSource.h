#pragma once

#include <cstdint>
#include <random>

// The random numbers of the program: a Mersenne twister, whose output the
// C++ standard fixes for a given seed, mapped to numbers by our own
// arithmetic rather than by the standard library's distributions (which
// differ between libraries). One seed then gives one sequence everywhere.
// Whoever shuffles or picks at random is handed one of these.
class RandomSource {
public:
    // Seeded from the clock.
    RandomSource();
    explicit RandomSource(uint32_t seed) : gen_(seed) {}

    void Seed(uint32_t seed) { gen_.seed(seed); }

    // A number in [0, 1).
    double NextUnit() { return double(gen_()) / 4294967296.0; }
    // An integer in [0, n); 0 when n is 0.
    uint32_t NextBelow(uint32_t n) { return n == 0 ? 0 : uint32_t((uint64_t(gen_()) * n) >> 32); }

private:
    std::mt19937 gen_;
};
