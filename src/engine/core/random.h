#pragma once

#include <cstdint>

namespace engine {

/// The game's one stream of random numbers. Unseeded, it differs from run to run.
void seedRandom(std::uint32_t seed);
/// Uniform, both ends included.
int randomInt(int lowest, int highest);
/// Uniform in [lowest, limit).
float randomReal(float lowest, float limit);

}  // namespace engine
