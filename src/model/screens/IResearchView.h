#pragma once

#include "platform/Clock.h"

namespace vantrel {

class Group;

/// The alliance's research tree.
class IResearchView {
public:
    virtual ~IResearchView() = default;

    /// The alliance screen's layer, in which it opens.
    virtual void setParent(const Group& /*layer*/) {}
    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// The remaining time of the running research.
    virtual void updateTimeLabel(Seconds /*left*/) {}
};

} // namespace vantrel
