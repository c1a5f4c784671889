#pragma once

#include "model/screens/IGalaxyBookmarkView.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct ServerBookmark;

/// The bookmarks that the server keeps for the player, each under its coloured label. A row takes the
/// map that opened the panel there; a delete button asks, and asks the server. Both big maps use it.
class GalaxyBookmarkView final : public Screen, public IGalaxyBookmarkView {
public:
    explicit GalaxyBookmarkView(Kit& kit);

    void show(const Group& group, BookmarkJump jump) override;
    void hide() override;

private:
    void drawRow(const Group& row, const ScrollView& list, const ServerBookmark& bookmark,
                 const BookmarkJump& jump);
    void askToDelete(const ServerBookmark& bookmark);

    /// The x of the panel's middle, near the right edge of the screen.
    const double bookmark_x;
    Group layer;
};

} // namespace vantrel
