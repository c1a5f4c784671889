#pragma once

#include <string>

#include "model/screens/IInfoView.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct RequireEntry;

/// Explains things: the requirement tree of a unit, whose nodes lead to where each requirement can
/// be met, and pages of description. It draws once from what the client holds, and sends nothing.
class InfoView final : public Screen, public IInfoView {
public:
    explicit InfoView(Kit& kit) : Screen(kit) {}

    void showMe(int unitId) override;
    void showUnit(int unitId) override;
    void showItem(const InfoItemPayload& page) override;
    void showPlanetIntro() override;
    void showRepairIntro() override;
    void showTitle(const TitleDscpPayload& page) override;

private:
    /// Replaces the page shown with an empty one. Only a tree is part of the view stack.
    void openPage(bool isTechTree);
    void drawHeader(const std::string& title, const Picture& picture, Color color);
    ScrollView addScrollArea(bool showBar);
    /// With a `unitId`, that unit's facts come before the text.
    void showInfoPage(const std::string& title, const Picture& picture, const std::string& text,
                      int unitId = 0);
    void backButtonCallback();

    // TechTree.cpp
    void showTechTreePage(int unitId);
    void addTechNode(const ScrollView& list, const RequireEntry& needed, int column, int row);
    void onClickTechNode(const RequireEntry& needed);

    Group layer;
    int current_type_id = 0;
    bool isTechTreeShown = false;
};

} // namespace vantrel
