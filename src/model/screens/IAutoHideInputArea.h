#pragma once

namespace vantrel {

/// Hides the native text fields, which draw above everything, while something lies over their screen.
class IAutoHideInputArea {
public:
    virtual ~IAutoHideInputArea() = default;

    virtual void hide() {}
    virtual void show() {}
};

} // namespace vantrel
