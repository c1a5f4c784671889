#pragma once

namespace vantrel {

/// The flagships' crews.
class ICrewView {
public:
    virtual ~ICrewView() = default;

    virtual void show() {}
    /// Redraws the screen if it is open.
    virtual void refresh() {}
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
