#pragma once

#include "model/screens/IGalaxyView.h"
#include "view/galaxy/BookmarkPanel.h"
#include "view/galaxy/SystemStrip.h"
#include "view/galaxy/TargetDialog.h"
#include "view/galaxy/UniverseOverlay.h"

namespace vantrel {

/// The classic map: one solar system at a time, under a row of controls that step to its neighbours
/// and open the search and the bookmarks.
class GalaxyView final : public Screen, public IGalaxyView {
public:
    explicit GalaxyView(Kit& kit);

    void showSpace() override;
    void gotoGalaxy(int galaxy, int system) override;
    void reloadSystem() override { gotoGalaxy(current.galaxy, current.system); }
    void show() override;
    void closeSystem() override;
    bool isSwitchingPlanet() const override { return actions.lastAction; }
    void count_down_func() override;
    std::optional<SystemCoord> currentSystem() const override;
    void reset() override { closeSystem(); }

private:
    void addBottomRow();
    Text addCoordinateBar(const Group& row, const char* picture, const std::string& caption, int side);
    void addSideMargins();
    void step(int direction);
    void clearSystemLayer();
    void showExporeTips();

    Group background;
    /// The strip's place in the stack.
    Group space;
    Text title;
    Text galaxyNumber;
    Text systemNumber;
    SystemCoord current;
    /// Cool-downs run from the first drawn system until the map closes.
    bool attack_timer_flag = false;

    MapTouches touches;
    SystemStrip strip{kit, touches};
    TargetActions actions{kit};
    TargetDialog dialog{kit, touches, actions};
    UniverseOverlay universe{kit};
    BookmarkPanel bookmarks{kit};
};

} // namespace vantrel
