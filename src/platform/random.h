#pragma once

#include <cstdint>

// The program's one random generator. Random(n) gives a whole number from 0
// to n - 1 with equal chance; it is seeded from the clock at start-up and can
// be seeded with a fixed value in tests.
class TRandom {
public:
    virtual ~TRandom() = default;
    void Seed(std::uint64_t seed);
    // Virtual so tests can script the draws.
    virtual int Random(int n);

private:
    std::uint64_t Next();
    std::uint64_t State = 0x853c49e6748fea9bULL;
};
