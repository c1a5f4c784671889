#pragma once

#include <optional>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

struct SolarSystemRecord;
struct SystemCoord;

/// The big star map.
class IStarView {
public:
    virtual ~IStarView() = default;

    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// Where the bottom bar is drawn while the map is open.
    virtual Group layer() const { return {}; }
    /// Draws the systems around the centre again, the specified ones from fresh data.
    virtual void draw9SolarSystems(const std::vector<SystemCoord>& /*specifiedSystems*/) {}
    /// With a planet, also opens its detail.
    virtual void jumpToCoords(int /*galaxy*/, int /*system*/, std::optional<int> /*planet*/ = {}) {}
    virtual void startVisionPathRefresher() {}
    virtual void refreshAfterEditGalaxyBookmark() {}
    /// Sends the pirate ship across the map: the one that is there `again`, or a new one.
    virtual void showPirateFleet(bool /*again*/) {}
    /// Fills the cells that have no data yet, then opens the outpost that the player asked to see.
    virtual void fillSolarSystems(const std::vector<SolarSystemRecord>& /*systems*/) {}
    /// Asks again for that system if its outpost is on the map, and then opens the outpost's detail.
    virtual void refreshOutpost(int /*galaxy*/, int /*system*/) {}
};

} // namespace vantrel
