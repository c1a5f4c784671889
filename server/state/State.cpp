/*
 * Each player's random numbers come from a saved counter, so the same `dice` value yields the same
 * rolls again.
 */
#include "state/State.h"

namespace vantrel::server {

std::uint64_t scramble(std::uint64_t number) {
    number = (number ^ number >> 30) * 0xBF58476D1CE4E5B9;
    number = (number ^ number >> 27) * 0x94D049BB133111EB;
    return number ^ number >> 31;
}

Count Player::roll(Count sides) {
    return static_cast<Count>(scramble(++dice) % static_cast<std::uint64_t>(sides));
}

} // namespace vantrel::server
