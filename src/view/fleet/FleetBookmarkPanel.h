#pragma once

#include <string>
#include <vector>

#include "model/storage/AccountCache.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;
class Kit;
class ShipPage;

/// The ship selections that the player has named and keeps on this device, as a panel over the ship page.
class FleetBookmarkPanel {
public:
    FleetBookmarkPanel(Kit& kit, ShipPage& ships);

    /// Opens the panel above the button at `buttonAt`, or closes it when it is open.
    void onClickBookmarkBtn(const Group& shipPage, Point buttonAt);

private:
    void showBookmark();
    void hideBookmark() { panel.remove(); }
    void addBookMarkBtnCallback();
    void showBookmarkEditLayer(const std::vector<FleetBookmark::Ships>& fleet);
    void onBookmarkRowClick(const FleetBookmark& bookmark);
    void deleteBookmarkCallback(const std::string& name);

    Kit& kit;
    Game& game;
    ShipPage& ships;
    Group page;
    Point corner;
    Group panel;
};

} // namespace vantrel
