#pragma once

#include <vector>

#include "model/screens/IMapHost.h"
#include "model/state/StarMapRecords.h"
#include "platform/Scene.h"

namespace vantrel {

/// The hex map of territories.
class ITerritoryView : public IMapHost {
public:
    /// Asks again for that territory and its neighbours if it is on the map, and then opens its detail.
    virtual void refreshTerritory(int /*galaxy*/, int /*system*/) {}
    /// Gives its colours to the alliances that hold most in the territory answer.
    virtual void loadAllianceTerritory(const AllianceTerritoryCount& /*counts*/) {}
    /// Fills the tiles that have no data yet, recolours those whose alliance has gained a colour, opens
    /// the territory that the player asked to see, and then redraws the legend and the missing borders.
    virtual void fillTerritories(const std::vector<TerritoryInfo>& /*territories*/) {}
};

} // namespace vantrel
