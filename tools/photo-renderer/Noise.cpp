// Lattice hashing and value noise with a smoothstep blend between corners.
#include "Noise.h"

#include <cmath>

namespace artwork {

// Builds repeatable noise in three steps: a hash gives each lattice point a fixed value, four
// neighbouring values are blended into a smooth surface, and several such surfaces are summed at
// rising frequency. No state is kept, so equal arguments give equal results. The hash keeps its
// top 24 bits, which a float holds exactly, so the quotient stays below 1.
float Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    // Floor, unlike a plain cast, keeps negative cells continuous: x = -0.25 gives cell -1 and tx
    // = 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = Hash(ix, iy, seed);
    const float b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed);
    const float d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float Fractal(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the range independent of the octave count: three octaves
    // total 0.875. At least one octave is needed.
    return sum / total;
}

}  // namespace artwork
