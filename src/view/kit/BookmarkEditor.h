#pragma once

#include <string>

#include "platform/Scene.h"

namespace vantrel {

class Kit;

/// A place that a bookmark keeps.
struct BookmarkPlace {
    int galaxy = 0;
    int system = 0;
    int position = 0;
};

/// Opens the editor in which the player names a place of a big map and gives it a colour label, to keep
/// it as a bookmark on the server. It opens in a layer of its own over `over`, which it returns, starts
/// from `name`, and stays open when the detail it came from closes.
Group editBookmark(Kit& kit, const Group& over, const BookmarkPlace& place, const std::string& name);

} // namespace vantrel
