#pragma once

namespace vantrel {

/// All the labels that count a remaining time down.
class ICountDownText {
public:
    virtual ~ICountDownText() = default;

    /// Once a second, from the main timer.
    virtual void updateAllText() {}
};

} // namespace vantrel
