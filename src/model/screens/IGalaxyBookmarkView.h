#pragma once

#include <functional>

#include "platform/Scene.h"

namespace vantrel {

/// Takes the map that opened the bookmark panel to a bookmark's galaxy, system and position.
using BookmarkJump = std::function<void(int galaxy, int system, int position)>;

/// The list of the bookmarks that the server keeps for the player, shared by both big maps.
class IGalaxyBookmarkView {
public:
    virtual ~IGalaxyBookmarkView() = default;

    /// Builds the panel in `layer`, from the bookmarks of this moment.
    virtual void show(const Group& /*layer*/, BookmarkJump /*jump*/) {}
    virtual void hide() {}
};

} // namespace vantrel
