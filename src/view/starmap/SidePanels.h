#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/ISideFleetRouteView.h"
#include "model/state/FleetRecords.h"
#include "platform/Scene.h"
#include "platform/Timers.h"

namespace vantrel {

class Kit;
class IMapHost;

/// One panel at the left edge of a big map: a list of flights with a tab that slides it from hidden to
/// half shown (the mission icons and count-downs) to fully shown and back. Opening one panel hides its
/// twin. A row says who flies from where to where, and a tap on it leads to the fleet. Once one of its
/// times has run out the panel draws itself again, at most every seven seconds while it waits for news.
///
/// The enemy panel lists the dangerous fleets seen by vision, the route panel the player's own.
class SidePanel {
public:
    enum class Kind { enemies, routes };

    /// What a row shows; the panels fill it from their records.
    struct Row {
        bool attack = false;
        bool returning = false;
        int mission = 0;
        std::string fromName;
        std::string fromCoords;
        std::string toName;
        std::string toCoords;
        Seconds endTS = 0;
        Action onTap;
    };

    static constexpr double rowGap = 38;
    static constexpr Seconds refreshInterval = 6;
    static constexpr Millis checkPeriod = 1000;
    static constexpr std::size_t enemyRows = 8;

    SidePanel(Kit& kit, Kind kind) : kit(kit), kind(kind) {}
    SidePanel(const SidePanel&) = delete;
    void setTwin(SidePanel& other) { twin = &other; }

    void show(IMapHost& host, const Group& parent);
    void refresh();
    /// With no state, on to the next one.
    void switchState(std::optional<SidePanelState> state = {});
    SidePanelState state() const { return currentState.value_or(SidePanelState::FULL_HIDE_STATE); }
    bool isOut() const { return layer.exists() && state() != SidePanelState::FULL_HIDE_STATE; }
    /// The panel's x in each state, from the visible screen's left edge.
    double xFor(SidePanelState state) const;

    /// The dangerous fleets the enemy panel lists: in their order, or, beyond eight, those on the way
    /// first, then those that stay, then those that return, each by the end of their leg.
    static std::vector<const VisionEntry*> getEnemyVision(const std::vector<VisionEntry>& visionInfo);

    const Group& group() const { return layer; }
    const std::vector<Group>& rows() const { return rowGroups; }
    const Group& tab() const { return tabLayer; }

private:
    std::vector<Row> items() const;
    Row enemyRow(const VisionEntry& entry) const;
    Row routeRow(const FleetRoute& route) const;
    void showList();
    void drawRow(const Row& row, double y);
    void addToRefreshTimer(Seconds when);
    void startRefreshTimer();
    void check();
    void hideOtherSideView();
    void slide(SidePanelState to) const;
    /// Keeps the hidden panel's tab and sliver off the rows of the panel that is out.
    void arrangeWithTwin(bool animated);
    double tabYBeside(const SidePanel& out) const;
    void placeTab(bool animated) const;
    void standAboveTwin() const;

    Kit& kit;
    const Kind kind;
    SidePanel* twin = nullptr;
    IMapHost* parentClass = nullptr;
    Group layer;
    Group listLayer;
    Group rowsLayer;
    Group tabLayer;
    std::vector<Group> rowGroups;
    /// Where the rows stand and where the tab sits while the twin is hidden.
    double rowsTop = 0, rowsBottom = 0, tabRestY = 0;
    std::optional<SidePanelState> currentState;
    std::optional<Seconds> nextRefreshTS;
    Seconds lastRefreshTS = 0;
    Timer refreshTimer;
};

/// The dangerous fleets seen by vision, at the side of the big maps.
class SideEnemyVisionView final : public ISideEnemyVisionView {
public:
    explicit SideEnemyVisionView(Kit& kit) : panel(kit, SidePanel::Kind::enemies) {}
    void show(IMapHost& host, const Group& parent) override { panel.show(host, parent); }
    void refresh() override { panel.refresh(); }
    void switchState(SidePanelState state) override { panel.switchState(state); }
    bool isShowing() const override { return panel.isOut(); }

    SidePanel panel;
};

/// The player's own fleets in flight, at the side of the big maps.
class SideFleetRouteView final : public ISideFleetRouteView {
public:
    explicit SideFleetRouteView(Kit& kit) : panel(kit, SidePanel::Kind::routes) {}
    void show(IMapHost& host, const Group& parent) override { panel.show(host, parent); }
    void refresh() override { panel.refresh(); }
    void switchState(SidePanelState state) override { panel.switchState(state); }
    bool isShowing() const override { return panel.isOut(); }

    SidePanel panel;
};

} // namespace vantrel
