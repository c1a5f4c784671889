#pragma once

namespace vantrel {

/// The icons down both edges of the heads-up display.
enum class SideButton {
    // On the right.
    mission,
    news,
    event,
    daily,
    luck,
    rate,
    // On the left.
    shield,
    research,
    build,
    defense,
    fleet,
    radar,
};

} // namespace vantrel
