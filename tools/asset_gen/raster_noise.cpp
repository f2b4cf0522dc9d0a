/*
 * Generates deterministic value noise: a hash gives each integer lattice point a value, ValueNoise
 * blends the four corners of a point's cell, and FractalNoise sums octaves of it.
 */
#include "raster_noise.h"

#include <cmath>

namespace {

// An integer hash of a lattice point, mapped to 0..1.
double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
                      static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^ seed * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    // Only the low 24 bits are kept and divided by their maximum, so both 0 and 1 can occur.
    return static_cast<double>(h & 0xFFFFFF) / 0xFFFFFF;
}

double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    // floor, not truncation, puts negative coordinates in the right cell: -0.25 lies in cell -1 at
    // fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = Fade(x - fx), ty = Fade(y - fy);
    const double top = LatticeValue(ix, iy, seed) + (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * tx;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) + (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i)) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    // octaves must be at least 1, else total is 0; three octaves weigh 1, 0.5 and 0.25, summing to
    // 1.75.
    return sum / total;
}
