#pragma once

#include "platform/Clock.h"

namespace vantrel {

/// The alliance's research tree.
class IResearchView {
public:
    virtual ~IResearchView() = default;

    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// The remaining time of the running research.
    virtual void updateTimeLabel(Seconds /*left*/) {}
};

} // namespace vantrel
