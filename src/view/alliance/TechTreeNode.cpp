/*
 * Draws one technology of the alliance's tree and, on a tap, its popup. The constructor draws the
 * node at once; the popup goes into a group shared by the nodes, and onClick() clears focus and
 * popup on all of them before it opens its own. A popup takes one of three forms: progress with a
 * cancel key, a note that the highest level is reached, or the offer with costs, requirements or
 * time, and the research key. Levels are read once, in show(), while the popup asks for the record
 * and the queue again when it opens. Research and cancellation are sent through `User`.
 */
#include "view/alliance/TechTreeNode.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/ResearchView.h"
#include "view/kit/Captions.h"
#include "view/kit/ProgressBar.h"

namespace vantrel {
namespace {

constexpr std::string_view nodeBg = "res/ui/tech_tree_node_bg.png";
constexpr std::string_view focusSrc = "res/ui/tech_tree_node_focus.png";
constexpr std::string_view closeSrc = "res/ui/tech_tree_node_close.png";
constexpr std::string_view infoMark = "res/ui/info_small_icon.png";
// `nodeHead` in `ResearchView` is half this height, 43, so the two change together.
constexpr Size focusSize{216, 86};
constexpr Size nodePicture{54, 54};
constexpr TextStyle nodeNameStyle = type::medium(15, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle nodeLevelStyle = type::light(15, {191, 242, 255}, anchor::left);
/// The texts start a little right of the picture, whose frame reaches x -40.
constexpr double nodeTextX = -33, nodeNameWidth = 127;
constexpr double nodeNameY = -12, nodeLevelY = 14;
/// A name too long for one line takes two above the level, at the size of every other node's name.
constexpr Rect wrappedName{nodeTextX, -31, nodeNameWidth, 40};
constexpr double wrappedLevelY = 21;
constexpr double veilOpacity = 0.71;
constexpr Color veilColor{4, 10, 22};
constexpr Size barSize{190, 8};

constexpr Size popupPicture{84, 84};
constexpr TextStyle popupNameStyle = type::medium(19, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle levelStyle = type::medium(19, COLOR_GREEN, anchor::left);
constexpr TextStyle bodyStyle = type::light(16, {191, 242, 255}, anchor::left);
constexpr TextStyle maxStyle = type::medium(18, COLOR_YELLOW, anchor::left);
constexpr TextStyle costStyle = type::medium(16, {191, 242, 255}, anchor::left);
constexpr Color shortColor{255, 89, 89};
constexpr double costWidth = 104, requireWidth = 162;
constexpr ButtonStyle researchButton{"res/ui/listview_build.png", {120, 40}, type::medium(17)};
constexpr ButtonStyle jumpButton{"res/ui/tech_jump_btn.png", {180, 32}, type::light(14, {255, 89, 89})};
constexpr ButtonStyle cancelButton{"res/ui/red_cancel.png", {40, 40}};
constexpr ButtonStyle closeButton{closeSrc, {36, 36}};
constexpr std::size_t maxRequireButtons = 2;

// Ties a resource's index in a unit's cost list to its picture and to the field of the alliance's
// stock that the cost is compared with.
struct CostLine {
    int resource;
    std::string_view icon;
    double AllianceRes::*stock;
};
/// Metal, deuterium and crystal, in that order.
constexpr CostLine costLines[] = {
    {UnitID::METAL, "res/ui/metal_icon.png", &AllianceRes::metal},
    {UnitID::DEU, "res/ui/deuterium_icon.png", &AllianceRes::deuterium},
    {UnitID::CRY, "res/ui/crystal_icon.png", &AllianceRes::crystal},
};

/// Whether a name breaks into lines between its words, after a blank or a hyphen, with no word wider
/// than a node's line.
bool wordsFit(const Group& face, std::string_view name) {
    std::size_t start = 0;
    while (start < name.size()) {
        // Without a further blank or hyphen the search gives npos, and the minimum turns that into
        // the end of the name. "Ion-Drive II" is measured as "Ion", "Drive" and "II".
        const std::size_t end = std::min(name.find_first_of(" -", start), name.size());
        // The width is known only from a text that is drawn, so each word is put on the node for a
        // moment and taken off again.
        const Text word = face.addText(name.substr(start, end - start), {}, nodeNameStyle);
        const double width = word.width();
        word.remove();
        if (width > nodeNameWidth)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

// show() uses the screen's `tree`, and may open a popup in `popups` at once, so the screen must
// have made both before it makes a node.
TechTreeNode::TechTreeNode(ResearchView& screen, Kit& kit, const Group& parent, const Group& popups, Point at,
                           int unitID, std::string imgSrc)
    : screen(screen), kit(kit), parent(parent), popups(popups), unitID_(unitID), imgSrc(std::move(imgSrc)) {
    layer = parent.addGroup(at);
    show();
}

// May be null, which the callers have to check before they read from it.
const UnitRecord* TechTreeNode::record() const {
    return kit.game.playerData.getItemInfo(unitID_);
}

// True when at least one requirement is still unmet, and false when there is no record. A true
// result therefore also means that the record exists, which drawOffer() relies on when it walks
// the requirements.
bool TechTreeNode::checkRequireTech() const {
    const UnitRecord* unit = record();
    return unit && std::ranges::any_of(unit->require_list, &RequireEntry::isOpen);
}

void TechTreeNode::show() {
    const UnitRecord* unit = record();
    currentLv = unit ? unit->level : 0;
    maxLv = unit ? unit->maxLevel : 0;
    isRequireTech = checkRequireTech();

    const Button key = kit.button(layer, ButtonStyle{nodeBg, nodeSize}, {0, 0}, [this] { onClick(); });
    key.setDraggableLayer(screen.tree);
    const Group& face = key.layer();
    face.addImage(imgSrc, {-nodeSize.width / 2 + 6 + nodePicture.width / 2, 0}, nodePicture);
    const std::string& name = kit.game.lang.unit(unitID_).name;
    // Drawn on one line first, in order to measure it. If it is too wide, it wraps when the
    // language is Chinese, which can break between characters, or when its words fit one by one;
    // otherwise it is cut to the width.
    const Text oneLine = face.addText(name, {nodeTextX, nodeNameY}, nodeNameStyle);
    double levelY = nodeLevelY;
    if (oneLine.width() > nodeNameWidth && (kit.writesChinese() || wordsFit(face, name))) {
        oneLine.remove();
        DisplayUtil::addParagraph(face, name, wrappedName, nodeNameStyle);
        // Two lines of name reach further down, so the level moves from 14 to 21.
        levelY = wrappedLevelY;
    } else {
        DisplayUtil::shortenText(oneLine, nodeNameWidth);
    }
    face.addText(std::to_string(currentLv) + "/" + std::to_string(maxLv), {nodeTextX, levelY},
                 nodeLevelStyle);
    if (isRequireTech && currentLv == 0) {
        // Locked: a technology that has been researched once shows open whatever it lacks now.
        const Shape veil =
            face.addRoundedRect({0, 0}, {nodeSize.width - 6, nodeSize.height - 6}, 8, veilColor);
        veil.setAlpha(veilOpacity);
    }
    if (kit.game.playerData.infoInItemBuildQueue(unitID_) && unit) {
        // Hangs below the node, on `layer` and not on the key's face. `ResearchView` counts 16
        // under the node's edge for it in `nodeFoot`.
        ProgressBar::newProgressBar(layer, unit->left_time, unit->build_time,
                                    {-barSize.width / 2, nodeSize.height / 2 + 8}, barSize);
        // Of several queued, only the first opens its popup: the popups would lie on one another.
        const auto& queue = kit.game.playerData.alliance_researchQueue;
        if (!queue.empty() && queue.front().element == unitID_)
            showNodePopup();
    }
}

void TechTreeNode::onClick() {
    // Goes over all nodes, this one included, because a node doesn't know which other one has its
    // popup open. Skipping it would leave two popups lying on one another.
    for (auto& [id, node] : screen.exploreTechNodes) {
        node->hideFocus();
        node->hideNodePopup();
    }
    showFocus();
    showNodePopup();
}

void TechTreeNode::showFocus() {
    // Taking the old frame away first keeps a second call from stacking another on it.
    hideFocus();
    focus = layer.addImage(focusSrc, {0, 0}, focusSize);
    // Added after the key, the frame would lie over it; at the back only its rim shows around the
    // node.
    focus.toBack();
}

void TechTreeNode::hideFocus() {
    focus.remove();
}

void TechTreeNode::hideNodePopup() {
    popupLayer.remove();
}

void TechTreeNode::showNodePopup() {
    hideNodePopup();
    const Lang& lang = kit.game.lang;
    const Rect area = Rect{0, 0, popupSize.width, popupSize.height};
    // The popups' group is the tree's area; a popup lies along its bottom.
    // The veil lies under the panel alone, so that the tree above it still scrolls and answers.
    popupLayer = popups.addGroup({0, screen.tree.size().height - popupSize.height});
    // A tap on the panel, away from its keys, closes it and reaches nothing beneath.
    popupLayer.onTap([this] { hideNodePopup(); });
    popupLayer.addImage(picture::mask, area);
    popupLayer.addImage("res/ui/alliance_panel_bg.png", area);

    const Point pictureAt{16 + popupPicture.width / 2, popupSize.height / 2};
    const Image face = popupLayer.addImage(imgSrc, pictureAt, popupPicture);
    // Holds the kit and the id instead of the node, so the action doesn't depend on the node
    // itself.
    face.onTap([&kit = kit, id = unitID_] { kit.game.screens.infoView->showUnit(id); });
    popupLayer.addImage(infoMark, {pictureAt.x + 32, pictureAt.y + 32}, Size{24, 24});
    // The picture's centre is at 16 + 42 = 58, so the texts start at 58 + 42 + 18 = 118.
    // drawQueued() and drawOffer() reach the same 118 by their own sums, and all three must move
    // together.
    const double textX = pictureAt.x + popupPicture.width / 2 + 18;
    const Text name =
        DisplayUtil::addFittedText(popupLayer, lang.unit(unitID_).name, {textX, 26}, popupNameStyle, 400);
    const std::string level = std::to_string(currentLv);
    // Follows the name at its drawn width, which addFittedText() holds to 400.
    popupLayer.addText(fillIn(lang.phrase_tech_level, level), {textX + name.width() + 14, 26}, levelStyle);
    // This key also takes the focus frame off the node, while a tap on the panel closes the popup
    // and leaves the frame.
    kit.button(popupLayer, closeButton, {popupSize.width - 26, 24}, [this] {
        hideNodePopup();
        hideFocus();
    });

    const UnitRecord* unit = record();
    // The queue is asked first, so a research under way shows its progress whatever its level. The
    // offer comes last, and the picture turns grey when its research key can't be pressed.
    if (kit.game.playerData.infoInItemBuildQueue(unitID_) && unit)
        drawQueued(popupLayer, *unit);
    else if (currentLv == maxLv)
        popupLayer.addText(lang.phrase_max_level, {textX, 74}, maxStyle);
    else if (!drawOffer(popupLayer, unit))
        face.setGreyscale(true);
}

void TechTreeNode::drawQueued(const Group& popup, const UnitRecord& unit) {
    const Lang& lang = kit.game.lang;
    const double textX = 16 + popupPicture.width + 18;
    const std::optional<QueuedOrder> order = kit.game.playerData.infoInItemBuildQueue(unitID_);
    ProgressBar::newProgressBar(popup, unit.left_time, unit.build_time, {textX, 62}, {420, 12});
    // The amount in the queued order is shown as the level being researched.
    const std::string target = std::to_string(order ? order->amount : 0);
    popup.addText(fillIn(lang.phrase_upgrading_to, target), {textX, 96}, bodyStyle);
    popup.addImage("res/ui/timer_icon.png", {textX + 290, 96}, Size{24, 24});
    // Kept in the screen, whose updateTimeLabel() rewrites it as time passes. The popup opened
    // last for a queued research is the one that gets the updates.
    screen.timeText =
        popup.addText(kit.game.stringUtil.formatTime(unit.left_time), {textX + 308, 96}, bodyStyle);
    kit.button(popup, cancelButton, {popupSize.width - 70, 80}, [this] { wantToCancel(); });
}

bool TechTreeNode::drawOffer(const Group& popup, const UnitRecord* unit) {
    const Lang& lang = kit.game.lang;
    PlayerData& playerData = kit.game.playerData;
    const double textX = 16 + popupPicture.width + 18;
    const AllianceRes stock = playerData.allianceRes.value_or(AllianceRes{});
    double x = textX;
    for (const CostLine& line : costLines) {
        // Without a record the costs show as 0.
        const double cost = unit ? unit->cost[line.resource] : 0;
        popup.addImage(line.icon, {x + 12, 62}, Size{24, 24});
        // A cost equal to the stock keeps the usual colour: with 500 in stock, 500 is plain and
        // 501 red.
        const TextStyle style = cost > stock.*line.stock ? costStyle.colored(shortColor) : costStyle;
        DisplayUtil::addFittedText(popup, StringUtil::shortenNumber(cost, 7), {x + 28, 62}, style, costWidth);
        // A step of 140: the amount ends at most at x + 132, and the next picture begins at x +
        // 140.
        x += costWidth + 36;
    }

    const bool lacks = checkRequireTech();
    const double lowY = 100;
    if (lacks) {
        const Text label = popup.addText(labelled(lang, lang.word_requirement, ""), {textX, lowY}, bodyStyle);
        // The centre of the first key: half its width and a gap of 4 past the label, whose length
        // depends on the language.
        double jumpX = textX + label.width() + jumpButton.size.width / 2 + 4;
        std::size_t shown = 0;
        for (const RequireEntry& need : unit->require_list) {
            if (!need.isOpen() || shown++ == maxRequireButtons)
                continue;
            const std::optional<FoundItem> found = kit.game.units.g_find_item_info(need.id);
            // An item that isn't found is named by its id.
            const std::string name = found ? found->name : std::to_string(need.id);
            // Takes copies of the requirement and of what was found, since both belong to the loop
            // and the key is pressed later.
            const Button jump = kit.button(popup, jumpButton, {jumpX, lowY}, [this, need, found] {
                hideNodePopup();
                hideFocus();
                // Ids below `MAX_BUILD_ID` are buildings and open the building view, which is told
                // what to show before it appears. Others are looked for in this tree: selectNode()
                // scrolls to the node and opens its popup, or does nothing if the tree has no such
                // id.
                if (need.id < MAX_BUILD_ID) {
                    kit.game.screens.buildingView->setBuilding(found ? found->name : "", need.id, 0,
                                                               found ? found->imageSrc : "");
                    kit.game.screens.buildingView->show();
                } else {
                    screen.selectNode(need.id);
                }
            });
            // Shortened to 162, which leaves 18 of the key's 180 free.
            const Text text = jump.layer().addText("Lv." + std::to_string(need.count) + " " + name + " ",
                                                   {0, 0}, jumpButton.label);
            DisplayUtil::shortenText(text, requireWidth);
            jumpX += jumpButton.size.width + 8;
        }
    } else {
        // The research time takes the place of the requirements once none is unmet.
        popup.addImage("res/ui/timer_icon.png", {textX + 12, lowY}, Size{24, 24});
        popup.addText(kit.game.stringUtil.formatTime(unit ? unit->build_time : 0), {textX + 30, lowY},
                      bodyStyle);
    }

    // The test for a record has to stand before the fields read from it. The key is drawn in
    // either case, but can be pressed only if all of these hold.
    const bool enabled = !lacks && unit && unit->enable && unit->couldBuild && currentLv < maxLv;
    kit.button(popup, researchButton, {popupSize.width - 80, 86}, lang.word_research,
               [&kit = kit, id = unitID_] { kit.game.user.upgradeAllianceResearch(id); })
        .setEnabled(enabled);
    // Tells showNodePopup() whether to leave the picture in colour.
    return enabled;
}

void TechTreeNode::wantToCancel() {
    // The question may stay open while an alliance answer builds the tree anew and destroys this
    // node, so the handler keeps the kit and the id and not `this`. Nothing is sent unless the
    // player confirms.
    kit.noticeView.ask(kit.game.lang.sentence_cancel_upgrade, [&kit = kit, id = unitID_] {
        kit.game.playerData.showWaitingCursor();
        kit.game.user.cancelAllianceResearch(id);
    });
}

} // namespace vantrel
