#pragma once
// RND and its generator. The generator is seeded from the clock at its
// first use, unless the interpreter was started with --seed N, which makes
// every run of a program draw the same numbers. RND itself is declared
// with the other mathematical functions.
#include <cstdint>
#include <random>

namespace kestrilon {

struct Random_Source {
    std::mt19937_64 Engine;
    bool Seeded = false;
};

void Seed_Random_Source(Random_Source& source, std::uint32_t seed);

} // namespace kestrilon
