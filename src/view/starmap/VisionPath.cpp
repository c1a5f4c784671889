/*
 * Draws the seen fleets' paths on the map last given to setParent and keeps them current with one
 * timer. showPath builds the paths and records when each leg ends; the timer waits for the
 * earliest end among those showing, then refresh clears the paths and asks the server again.
 * `isCalledFromRefresh` carries over to the next showPath that draws, which then also has the
 * systems at the paths' ends redrawn.
 */
#include "view/starmap/VisionPath.h"

#include <algorithm>

#include "model/Game.h"
#include "model/net/User.h"
#include "model/screens/IMapHost.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "model/storage/AccountCache.h"
#include "platform/Platform.h"
#include "view/starmap/StarLattice.h"

namespace vantrel {

void VisionPath::setParent(IMapHost& mapHost, const Group& mapLayer) {
    host = &mapHost;
    parent = mapLayer;
    layer.remove();
    layer = parent.addGroup();
}

void VisionPath::showPath() {
    pathLayer.remove();
    const std::vector<VisionEntry>& entries = game.playerData.visionInfo;
    // The old paths have left the map by now, even if nothing new is drawn. The refresh mark stays
    // set for a later call that gets further.
    if (!host || !layer.exists() || entries.empty())
        return;

    pathLayer = layer.addGroup();
    visionEndTSRecorder.clear();
    paths_.clear();
    paths_.reserve(entries.size());
    visionEndTSRecorder.reserve(entries.size());
    // The paths are built on `*scene`, so the old ones are dropped above before it is replaced.
    scene = std::make_unique<FleetPathScene>(FleetPathScene{game, *host, pathLayer, {}, {}});
    for (const VisionEntry& entry : entries) {
        if (entry.path.size() < 2 || !isInUniverse(entry, game.playerData.planetInfo))
            continue;
        paths_.push_back(std::make_unique<FleetPath>(*scene, entry));
        visionEndTSRecorder.push_back({paths_.back().get(), entry.directionEndTS});
    }

    // refresh sets the host's time to 0, so this passes unless a window has asked for its systems
    // since then. With a request at 999 and the clock at 1000, the difference of 1 is not above 2
    // and the redraw is left out.
    if (isCalledFromRefresh &&
        game.platform.clock.now() - host->lastRequestSystemsDataTS() > recentWindowDraw)
        host->redrawSystems(redrawList(entries, game.playerData.planetInfo));
    // The mark must be cleared before the timer is set: if a leg has already ended, the timer's
    // first check runs refresh at once, which sets the mark again.
    isCalledFromRefresh = false;
    reSetVisionTimer();
}

bool VisionPath::isInUniverse(const VisionEntry& entry, const PlanetInfo& universe) {
    return std::ranges::all_of(entry.path, [&](SystemCoord point) {
        return StarLattice::isNearUniverse(point, universe.galaxy_max, universe.system_max);
    });
}

std::vector<SystemCoord> VisionPath::redrawList(const std::vector<VisionEntry>& entries,
                                                const PlanetInfo& universe) {
    // Rows are staggered, so neighbours in a row are two galaxies apart and those in the next rows
    // one. An end at {10, 5} gives itself, {12, 5}, {8, 5}, {9, 6}, {9, 4}, {11, 6} and {11, 4}.
    static constexpr SystemCoord around[] = {{0, 0}, {2, 0}, {-2, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    std::vector<SystemCoord> systems;
    for (const VisionEntry& entry : entries) {
        if (entry.path.empty() || !isInUniverse(entry, universe))
            continue;
        const SystemCoord end = entry.path.back();
        for (const SystemCoord step : around) {
            const SystemCoord system{end.galaxy + step.galaxy, end.system + step.system};
            if (std::ranges::find(systems, system) == systems.end())
                systems.push_back(system);
        }
    }
    return systems;
}

std::optional<Seconds> VisionPath::getNextRefreshVisionTS() const {
    std::optional<Seconds> next;
    for (const Recorded& record : visionEndTSRecorder) {
        if (record.fleetPath->isShowing() && (!next || record.endTS < *next))
            next = record.endTS;
    }
    return next;
}

void VisionPath::startVisionTimer(std::optional<Seconds> when) {
    timer.cancel();
    if (when)
        check(*when);
}

void VisionPath::check(Seconds when) {
    if (game.platform.clock.now() >= when) {
        refresh();
        return;
    }
    timer = game.platform.timers.after(checkPeriod, [this, when] { check(when); });
}

void VisionPath::refresh() {
    stopVisionTimer();
    removeSelf();
    if (host)
        host->setLastRequestSystemsDataTS(0);
    game.screens.starView->setLastRequestSystemsDataTS(0);
    game.screens.territoryView->setLastRequestSystemsDataTS(0);
    isCalledFromRefresh = true;
    game.user.getVisionInfo();
}

void VisionPath::optimize() {
    if (paths_.empty()) {
        stopVisionTimer();
        return;
    }
    const bool fleetsMarked = game.accountCache.getTerritoryMark().fleets;
    for (const auto& path : paths_)
        path->optimize(fleetsMarked);
    // Must stay after the loop: it can lead straight into refresh, which empties `paths_`.
    reSetVisionTimer();
}

void VisionPath::removeSelf() {
    pathLayer.remove();
    for (const auto& path : paths_)
        path->removeSelf();
    paths_.clear();
    // The records hold bare pointers into `paths_`, so the two are emptied together.
    visionEndTSRecorder.clear();
}

} // namespace vantrel
