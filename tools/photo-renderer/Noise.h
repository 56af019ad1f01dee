// Deterministic noise for skin, sky and grass textures: integer hashing only,
// so every run and every machine paints the same pixels.
#pragma once

#include <cstdint>

namespace artwork {

// Uniform value in [0, 1) for an integer lattice point and a seed.
float Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1) with features about one unit apart.
float ValueNoise(float x, float y, std::uint32_t seed);

// Sum of `octaves` value noises, each twice as fine and half as strong;
// result in about [0, 1).
float Fractal(float x, float y, int octaves, std::uint32_t seed);

}  // namespace artwork
