#pragma once

#include <cstdint>

namespace vantrel {

/// Chance for looks and sounds, repeatable from a seed. Not for secrets.
class Random {
public:
    /// Seeded by the machine.
    Random();

    void seed(std::uint64_t value) { state = value; }
    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// A number from 0 up to, but not including, 1.
    double fraction();

private:
    std::uint64_t next();

    std::uint64_t state;
};

} // namespace vantrel
