#include "view/alliance/ResearchView.h"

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

} // namespace

ResearchView::ResearchView(Kit& kit) : Screen(kit) {}

ResearchView::~ResearchView() = default;

void ResearchView::show() {
    // Every answer builds the tree from its start: the selection and the scroll go with the old one.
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
    const Group content = tree.content();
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
