#pragma once

#include <string>

#include "platform/Scene.h"

namespace vantrel {

/// "res/officer/621.png"
std::string crewPicture(int type);

/// The level on its badge, centred at `at`; nothing for level 0.
void addLevelBadge(const Group& parent, Point at, int level);

/// A crew's portrait of that side with its level below it, as a group at `at`.
Group newCrewIconWithLevel(const Group& parent, const std::string& picture, Point at, double side, int level);

/// Rises 3 points and sinks back, 3 s each way, for as long as the picture lives.
void floatForever(const Node& picture);

/// A focus frame: grows to 1.02 in `step`, then breathes at that pace while it lives.
void growAndPulse(const Node& frame, Millis step);

} // namespace vantrel
