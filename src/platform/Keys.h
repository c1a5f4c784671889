#pragma once

#include <optional>

namespace vantrel {

/// The keys of a desk's keyboard that work the game's own controls, as the mouse stands for touch.
/// Escape is the back key and comes apart from these; what is typed into a field never comes here.
enum class Key {
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    backspace,
    enter
};

constexpr std::optional<Key> digitKey(int digit) {
    if (digit < 0 || digit > 9)
        return std::nullopt;
    return static_cast<Key>(static_cast<int>(Key::digit0) + digit);
}

constexpr std::optional<int> digitOf(Key key) {
    if (key > Key::digit9)
        return std::nullopt;
    return static_cast<int>(key) - static_cast<int>(Key::digit0);
}

} // namespace vantrel
