#pragma once

namespace vantrel {

/// The tutorial's arrows.
class IHintView {
public:
    virtual ~IHintView() = default;

    /// Removes them all.
    virtual void hide() {}
};

} // namespace vantrel
