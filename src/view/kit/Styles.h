#pragma once

#include "model/data/Colors.h"
#include "platform/TextStyle.h"

/// The game's typefaces as starting points for a screen's own styles:
/// `constexpr TextStyle heading = type::medium(19, COLOR_LIGHT_BLUE);`
namespace vantrel::type {

/// The display face: titles, buttons and figures.
constexpr TextStyle medium(double size, Color color = COLOR_WHITE, Anchor anchor = {}) {
    return {font::orbitronMedium, size, color, anchor};
}

constexpr TextStyle light(double size, Color color = COLOR_WHITE, Anchor anchor = {}) {
    return {font::orbitronLight, size, color, anchor};
}

/// The reading face: messages and descriptions.
constexpr TextStyle body(double size, Color color = COLOR_WHITE, Anchor anchor = {}) {
    return {font::helveticaLight, size, color, anchor};
}

constexpr TextStyle bold(double size, Color color = COLOR_WHITE, Anchor anchor = {}) {
    return {font::helveticaBold, size, color, anchor};
}

} // namespace vantrel::type
