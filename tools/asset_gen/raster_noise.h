#pragma once

#include <cstdint>

// Smooth pseudo-random texture, the same for the same arguments on every run:
// value noise on the integer lattice, 0 to 1.
double ValueNoise(double x, double y, std::uint32_t seed);

// Several octaves of value noise, each twice as fine and half as strong; 0 to 1.
double FractalNoise(double x, double y, std::uint32_t seed, int octaves);
