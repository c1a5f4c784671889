#pragma once

namespace vantrel {

/// The flagships.
class IFlagshipView {
public:
    virtual ~IFlagshipView() = default;

    virtual void show() {}
    /// Redraws the screen if it is open.
    virtual void refresh() {}
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
