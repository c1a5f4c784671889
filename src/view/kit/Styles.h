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

// One scale for the roles that many screens share, where a screen keeps no size of its own.

/// The least that a word is drawn at: tooltips, the words on a screen's corner button.
inline constexpr double smallest = 13;
/// The title in a screen's top bar.
inline constexpr TextStyle screenTitle = medium(21, COLOR_LIGHT_BLUE);
/// The title of a dialog, a popup list or a page of the start screen's dialog.
inline constexpr TextStyle dialogTitle = medium(20, COLOR_LIGHT_BLUE);

} // namespace vantrel::type
