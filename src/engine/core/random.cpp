/*
 * Draws its numbers from one Mersenne Twister, created on first use from the system's random
 * device; `seedRandom` restarts that same generator at a known point.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& twister() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void seedRandom(std::uint32_t seed) { twister().seed(seed); }
int randomInt(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(twister()); }
float randomReal(float lowest, float limit) { return std::uniform_real_distribution(lowest, limit)(twister()); }

}  // namespace engine
