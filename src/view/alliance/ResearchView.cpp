#include "view/alliance/ResearchView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/TechTreeNode.h"

namespace vantrel {
namespace {

constexpr double treeWidth = 760;
/// Free space after the last column.
constexpr double treeEndSpace = 50;
constexpr std::string_view linePicture = "res/ui/alliance_tech_tree_line.png";
/// The line picture's size, and where it lies: from x 184, centred on the middle row.
constexpr Size lineSize{1486, 200};
constexpr double lineLeft = 184, lineCentreY = 180;
/// Below a node's centre: its lower half and the progress bar of a research under way.
constexpr double nodeFoot = TechTreeNode::nodeSize.height / 2 + 16;
/// Above a node's centre: half its selection frame.
constexpr double nodeHead = 43;
/// Kept free between the lowest row and an open popup.
constexpr double popupClearance = 4;

/// How far the rows rise so that the lowest stays clear of a popup along the bottom of an area
/// `height` high; no further than the top row's frame allows.
double treeLift(double height, double top, double bottom) {
    const double needed = bottom + popupClearance - (height - TechTreeNode::popupSize.height);
    return std::clamp(needed, 0.0, std::max(top - nodeHead, 0.0));
}

} // namespace

ResearchView::ResearchView(Kit& kit) : Screen(kit) {}

ResearchView::~ResearchView() = default;

void ResearchView::show() {
    // Every answer builds the tree anew and the selection goes with the old one, but the tree stays
    // where the player scrolled it: a research started far along it would otherwise jump back.
    const double scrolled = layer ? tree.offset() : 0;
    destroy();
    if (!parent)
        return;
    const Panel panel =
        kit.loadUnchangeablePart(parent, {.title = lang.phrase_alliance_tech,
                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                          .onCornerButton = [this] { closeButtonCallback(); }});
    layer = panel.layer;
    const Rect body = panel.body;
    const Rect area{body.centre().x - treeWidth / 2, body.y, treeWidth, body.height};
    tree = layer.addScrollView(area, {.axis = Axis::horizontal});
    double top = lineCentreY, bottom = lineCentreY;
    for (const UnitEntry& entry : game.units.exploreTech) {
        if (entry.nodePos) {
            top = std::min(top, entry.nodePos->y);
            bottom = std::max(bottom, entry.nodePos->y + nodeFoot);
        }
    }
    // On a short screen the popup would cover the lowest row; the rows go up into the space above
    // the top one instead.
    const Group content = tree.content().addGroup({0, -treeLift(area.height, top, bottom)});
    content.addImage(linePicture, {lineLeft, lineCentreY}, lineSize, anchor::left);
    double right = 0;
    popups = layer.addGroup({area.x, area.y});
    for (const UnitEntry& entry : game.units.exploreTech) {
        if (!entry.nodePos)
            continue;
        exploreTechNodes[entry.id] = std::make_unique<TechTreeNode>(*this, kit, content, popups,
                                                                    *entry.nodePos, entry.id, entry.imageSrc);
        right = std::max(right, entry.nodePos->x + TechTreeNode::nodeSize.width / 2);
    }
    tree.setContentExtent(right + treeEndSpace);
    tree.scrollTo(scrolled);
}

void ResearchView::selectNode(int techId) {
    const auto found = exploreTechNodes.find(techId);
    if (found == exploreTechNodes.end())
        return;
    TechTreeNode& node = *found->second;
    tree.scrollTo(std::clamp(node.x() - treeWidth / 2, 0.0, tree.maxOffset()), 300);
    node.onClick();
}

void ResearchView::updateTimeLabel(Seconds left) {
    if (timeText)
        timeText.setText(stringUtil.formatTime(left));
}

void ResearchView::closeButtonCallback() {
    destroy();
    playerData.popFromViewStack();
}

void ResearchView::destroy() {
    layer.remove();
    exploreTechNodes.clear();
}

void ResearchView::reset() {
    exploreTechNodes.clear();
}

} // namespace vantrel
