#pragma once

#include "platform/Scene.h"

namespace vantrel {

/// Dark glass for whatever stands over the map, a battle or another screen: a dialog, a popup, a
/// toast or a bubble. The frame picture lies over a dark copy of its own outline, so that what the
/// picture lets through is dark too and no label behind the panel reads through the ones on it.
/// `toBack`, `onTouch` and scaling apply to the returned group as to a picture.
Group addGlass(const Group& parent, const Picture& frame, Point at, Size size, Anchor anchor = {});

inline Group addGlass(const Group& parent, const Picture& frame, Rect area) {
    return addGlass(parent, frame, area.centre(), area.size());
}

} // namespace vantrel
