#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "model/screens/IMapHost.h"
#include "model/state/FleetRecords.h"

namespace vantrel {

/// Whichever big map hosts the shared parts: one that says where its window is and notes what it is
/// asked. Its spacing is the star map's until a test gives it the territory map's.
struct FakeMapHost : IMapHost {
    std::optional<SystemCoord> at;
    double spacing = 720;
    double ySpacing = 1200;
    Seconds lastDraw = 0;
    int popupsHidden = 0;
    std::vector<std::vector<SystemCoord>> redrawn;
    std::vector<Id> detailsShown;
    std::vector<std::tuple<int, int, std::optional<int>>> jumps;

    std::optional<SystemCoord> centre() const override { return at; }
    double xGap() const override { return spacing; }
    double yGap() const override { return ySpacing; }
    Seconds lastRequestSystemsDataTS() const override { return lastDraw; }
    void setLastRequestSystemsDataTS(Seconds when) override { lastDraw = when; }
    void hideAllPopups() override { ++popupsHidden; }
    void redrawSystems(const std::vector<SystemCoord>& systems) override { redrawn.push_back(systems); }
    void showVisionInfoDetail(const VisionEntry& entry) override { detailsShown.push_back(entry.fleet_id); }
    void jumpToCoords(int galaxy, int system, std::optional<int> position) override {
        jumps.emplace_back(galaxy, system, position);
    }
};

} // namespace vantrel
