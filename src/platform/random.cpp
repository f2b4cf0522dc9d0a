#include "platform/random.h"

void TRandom::Seed(std::uint64_t seed) { State = seed ^ 0x9e3779b97f4a7c15ULL; }

// splitmix64: small, fast and good enough for a game's choices.
std::uint64_t TRandom::Next() {
    std::uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int TRandom::Random(int n) {
    if (n <= 0) return 0;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    std::uint64_t v;
    do {
        v = Next();
    } while (v >= limit);
    return static_cast<int>(v % bound);
}
