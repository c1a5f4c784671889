#pragma once

#include <string>

#include "model/state/UnitRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

class ResearchView;

/// One technology of the alliance's research tree: its key in the tree, and the popup that a tap on
/// it opens below the tree.
class TechTreeNode {
public:
    /// A popup's width and height, and the node's.
    static constexpr Size popupSize{760, 130};
    static constexpr Size nodeSize{200, 70};

    TechTreeNode(ResearchView& screen, Kit& kit, const Group& parent, const Group& popups, Point at,
                 int unitID, std::string imgSrc);

    /// True when a requirement is not met.
    bool checkRequireTech() const;
    void onClick();
    void showFocus();
    void hideFocus();
    void showNodePopup();
    void hideNodePopup();
    int unitID() const { return unitID_; }
    double x() const { return layer.x(); }

private:
    void show();
    const UnitRecord* record() const;
    void drawQueued(const Group& popup, const UnitRecord& unit);
    /// True when the research key is enabled.
    bool drawOffer(const Group& popup, const UnitRecord* unit);
    void wantToCancel();

    ResearchView& screen;
    Kit& kit;
    Group parent;
    Group popups;
    Group layer;
    int unitID_;
    std::string imgSrc;
    int currentLv = 0;
    int maxLv = 0;
    bool isRequireTech = false;
    Image focus;
    Group popupLayer;
};

} // namespace vantrel
