#pragma once

#include "platform/Scene.h"

namespace vantrel {

/// The hex map of territories.
class ITerritoryView {
public:
    virtual ~ITerritoryView() = default;

    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// Where the bottom bar is drawn while the map is open.
    virtual Group layer() const { return {}; }
    /// Asks again for that territory and its neighbours if it is on the map, and then opens its detail.
    virtual void refreshTerritory(int /*galaxy*/, int /*system*/) {}
    virtual void startVisionPathRefresher() {}
    virtual void refreshAfterEditGalaxyBookmark() {}
};

} // namespace vantrel
