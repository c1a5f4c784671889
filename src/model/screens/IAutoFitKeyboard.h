#pragma once

namespace vantrel {

/// Lifts the screen while the keyboard would cover the field being edited.
class IAutoFitKeyboard {
public:
    virtual ~IAutoFitKeyboard() = default;

    /// Takes the focus from any field. True when that undid a lift.
    virtual bool endInput() { return false; }
};

} // namespace vantrel
