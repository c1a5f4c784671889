#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/screens/IVisionPath.h"
#include "model/state/PlanetRecords.h"
#include "view/starmap/FleetPath.h"

namespace vantrel {

class Game;

/// Every fleet seen by vision, as a fleet path on whichever big map is open. It keeps an eye on the
/// moment at which the first fleet in view ends its leg (arrives, turns back or ends its stay), then
/// asks the server again and has the map draw the systems at the ends of the paths anew, so that the
/// arrivals show.
class VisionPath final : public IVisionPath {
public:
    static constexpr Millis checkPeriod = 1000;
    /// A window drawn this recently has asked for its systems already.
    static constexpr Seconds recentWindowDraw = 2;

    explicit VisionPath(Game& game) : game(game) {}

    void setParent(IMapHost& host, const Group& mapLayer) override;
    void showPath() override;
    void optimize() override;
    void removeSelf() override;

    /// The vision timer's time has come: the paths leave the map until the server answers.
    void refresh();
    /// Checks at once and then every second whether `when` has come; without it, stops.
    void startVisionTimer(std::optional<Seconds> when);
    void stopVisionTimer() { timer.cancel(); }
    /// The earliest leg end among the paths on screen.
    std::optional<Seconds> getNextRefreshVisionTS() const;
    void reSetVisionTimer() { startVisionTimer(getNextRefreshVisionTS()); }

    /// The systems to draw anew after a timed refresh: the end of every path drawn and its six
    /// neighbours.
    static std::vector<SystemCoord> redrawList(const std::vector<VisionEntry>& entries,
                                               const PlanetInfo& universe);

    const std::vector<std::unique_ptr<FleetPath>>& paths() const { return paths_; }
    bool isTimerRunning() const { return timer.isRunning(); }
    bool isRefreshMarked() const { return isCalledFromRefresh; }

private:
    struct Recorded {
        const FleetPath* fleetPath;
        Seconds endTS;
    };

    void check(Seconds when);
    /// Whether every point of its course lies in the universe, or near enough.
    static bool isInUniverse(const VisionEntry& entry, const PlanetInfo& universe);

    Game& game;
    IMapHost* host = nullptr;
    Group parent;
    Group layer;
    Group pathLayer;
    std::unique_ptr<FleetPathScene> scene;
    std::vector<std::unique_ptr<FleetPath>> paths_;
    std::vector<Recorded> visionEndTSRecorder;
    Timer timer;
    bool isCalledFromRefresh = false;
};

} // namespace vantrel
