/*
 * Turns plain coordinates into the text and the picture path that stand for them, keeping no
 * state.
 */
#include "view/kit/Places.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr int lastPlanetPicture = 15;

} // namespace

std::string coordsText(int galaxy, int system, int position, char separator) {
    return "[" + std::to_string(galaxy) + separator + std::to_string(system) + separator +
           std::to_string(position) + "]";
}

std::string planetPicture(int position) {
    // Clamping keeps the path within the numbered pictures: 40 gives planet_15, -3 gives planet_0.
    return "res/ui/solar_system/planet_" + std::to_string(std::clamp(position, 0, lastPlanetPicture)) +
           ".png";
}

} // namespace vantrel
