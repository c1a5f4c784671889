#pragma once

namespace vantrel {

/// Invitations to joint attacks, and fleets stationed with allies.
class IAllianceDepotView {
public:
    virtual ~IAllianceDepotView() = default;

    /// Asks for its data; the screen opens on that tab when they arrive.
    virtual void show(int /*tab*/ = 1) {}
    /// True while it waits for them.
    virtual bool isNeedToShow() const { return false; }
    virtual void fillContent() {}
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
