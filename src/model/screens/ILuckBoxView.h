#pragma once

namespace vantrel {

/// The silver and the golden box.
class ILuckBoxView {
public:
    virtual ~ILuckBoxView() = default;

    virtual void show(bool /*showPrizes*/ = false) {}
};

} // namespace vantrel
