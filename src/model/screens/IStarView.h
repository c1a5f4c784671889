#pragma once

#include <vector>

#include "model/screens/IMapHost.h"
#include "platform/Scene.h"

namespace vantrel {

struct SolarSystemRecord;

/// The big star map: a lattice of solar systems, never more than nine drawn at a time.
class IStarView : public IMapHost {
public:
    /// Sends the pirate ship across the map: the one that is there `again`, or a new one.
    virtual void showPirateFleet(bool /*again*/) {}
    /// Fills the cells that have no data yet; the detail that the map waits for opens with its item.
    virtual void fillSolarSystems(const std::vector<SolarSystemRecord>& /*systems*/) {}
    /// Asks again for that system if its outpost is on the map, and then opens the outpost's detail.
    virtual void refreshOutpost(int /*galaxy*/, int /*system*/) {}

    // What the cells, their items and the item details ask of the map.

    /// The group of the cells, the route lines and the path layers; drawn at 1 / 1.7.
    virtual Group systemLayer() const { return {}; }
    /// In the system layer, above the route lines: the fortress's name, where every line ends.
    virtual Group labelLayer() const { return {}; }
    /// Draws that system again from fresh data at `when` (Unix seconds).
    virtual void addSystemToRefresher(int /*galaxy*/, int /*system*/, Seconds /*when*/) {}
    virtual void startFortressRouteRefresher() {}
    virtual void stopFortressRouteRefresher() {}
};

} // namespace vantrel
