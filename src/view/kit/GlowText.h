#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace vantrel {

/// A crisp text over a blurred copy of itself. Both lie in `layer`.
struct GlowText {
    /// With a `maxWidth` above 0 the text is shrunk to it.
    GlowText(const Group& parent, std::string_view value, Point at, const TextStyle& style,
             double maxWidth = 0);

    Group layer;
    Text text;
};

} // namespace vantrel
