#include "platform/Random.h"

#include <random>

namespace vantrel {

Random::Random() : state(std::random_device{}()) {}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// SplitMix64: unlike the standard distributions, it gives the same sequence with every compiler.
std::uint64_t Random::next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace vantrel
