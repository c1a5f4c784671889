#pragma once

#include <string>

namespace vantrel {

struct TitleDscpPayload {
    std::string imgSrc;
    std::string name;
    std::string dscp;
};

/// Requirement trees and pages of description.
class IInfoView {
public:
    virtual ~IInfoView() = default;

    /// The unit's requirement tree.
    virtual void showMe(int /*unitId*/) {}
    /// The unit's description and facts.
    virtual void showUnit(int /*unitId*/) {}
    virtual void showTitle(const TitleDscpPayload& /*page*/) {}
};

} // namespace vantrel
