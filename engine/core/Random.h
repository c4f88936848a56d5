// The one source of random numbers, which a test can seed. Engine thread only.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

void seedRandom(std::uint32_t seed);

/// Evenly from `lowest` to `highest`, both included.
int randomInt(int lowest, int highest);
float randomFloat(float lowest, float highest);

/// One element of an array or vector that is not empty.
template <class Range>
const auto& randomElement(const Range& range) {
    return range[randomInt(0, static_cast<int>(std::size(range)) - 1)];
}

} // namespace engine
