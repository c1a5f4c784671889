#pragma once

namespace vantrel {

/// The player's own flights, at the side of the big maps.
class ISideFleetRouteView {
public:
    virtual ~ISideFleetRouteView() = default;

    virtual void refresh() {}
};

} // namespace vantrel
