/*
 * Draws all numbers from one shared generator, seeded from the system until Seed is called.
 */
#include "engine/random.h"

#include <random>

namespace Corvane::Random {
namespace {

std::mt19937 generator{std::random_device()()};

}  // namespace

void Seed(uint32_t seed) {
    generator.seed(seed);
}

int Range(int low, int high) {
    // The integer distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
    return high > low ? std::uniform_int_distribution(low, high - 1)(generator) : low;
}

double Range(double low, double high) {
    return high > low ? std::uniform_real_distribution(low, high)(generator) : low;
}

}  // namespace Corvane::Random
