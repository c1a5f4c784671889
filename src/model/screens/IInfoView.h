#pragma once

#include <string>

#include "platform/Scene.h"

namespace vantrel {

struct InfoItemPayload {
    std::string name;
    Picture icon;
    std::string dscp;
};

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
    virtual void showItem(const InfoItemPayload& /*page*/) {}
    virtual void showTitle(const TitleDscpPayload& /*page*/) {}
    /// What planets are like, by their position.
    virtual void showPlanetIntro() {}
    virtual void showRepairIntro() {}
};

} // namespace vantrel
