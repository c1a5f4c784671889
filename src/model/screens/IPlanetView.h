#pragma once

namespace vantrel {

/// The list of the player's planets and moons.
class IPlanetView {
public:
    virtual ~IPlanetView() = default;

    virtual void show(bool /*fromWarpGate*/ = false) {}
    virtual bool isShowing() const { return false; }
    /// Redraws the list if it is open.
    virtual void refresh() {}
    virtual void closeButtonCallback() {}
    /// Closes it after a planet refresh, unless it has asked to stay.
    virtual void destroy() {}
};

} // namespace vantrel
