#pragma once

#include <string>

#include "platform/Files.h"
#include "platform/Scene.h"

namespace vantrel {

/// "res/officer/621.png"; for a type whose portrait this client does not have, the stand-in that the
/// kit shows for any missing item picture, so that every crew has a face to tap.
Picture crewPicture(const Files& files, int type);

/// The level on its badge, centred at `at`; nothing for level 0.
void addLevelBadge(const Group& parent, Point at, int level);

/// A crew's portrait of that side with its level below it, as a group at `at`.
Group newCrewIconWithLevel(const Group& parent, const Picture& picture, Point at, double side, int level);

/// Rises 3 points and sinks back, 3 s each way, for as long as the picture lives.
void floatForever(const Node& picture);

/// A focus frame: grows to 1.02 in `step`, then breathes at that pace while it lives.
void growAndPulse(const Node& frame, Millis step);

} // namespace vantrel
