/*
 * Draws all its numbers from one generator, seeded from the system's random device on first use.
 */
#include "core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}
} // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int randomInt(int lowest, int highest) {
    // The distribution requires lowest <= highest; a reversed range gives `lowest` and leaves the
    // generator's sequence untouched.
    return highest <= lowest ? lowest : std::uniform_int_distribution(lowest, highest)(generator());
}

float randomFloat(float lowest, float highest) {
    return lowest + (highest - lowest) * std::generate_canonical<float, 24>(generator());
}

} // namespace engine
