/*
 * Shows what a unit requires as a grid of buttons in two columns, and leads from a requirement
 * still lacking to the screen where it can be built or researched. showMe opens the page and
 * stores the unit in current_type_id, showTechTreePage finds the requirement list, and addTechNode
 * draws one entry of it. A later click reads current_type_id again for the view stack, so that
 * field must keep naming the unit whose tree is on screen.
 */
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/screens/IBuildingView.h"
#include "model/screens/IProductionView.h"
#include "model/state/PlayerData.h"
#include "view/economy/info/InfoView.h"
#include "view/kit/Captions.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID;

/// In the scroll area.
constexpr Point firstNodeAt{205, 68};
// With nodes of 318.75 by 122.4, this pitch leaves gaps of 31.25 between columns and 7.6 between
// rows.
constexpr Size gridPitch{350, 130};
constexpr ButtonStyle nodeButton{"res/ui/techtree_bg.png", {318.75, 122.4}};

constexpr Point pictureAt{-104, 0};
constexpr Size pictureSize{80, 78};
constexpr Point nameAt{-52, -18}, levelAt{-52, 18};
constexpr TextStyle nameStyle = type::medium(19, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle levelStyle = type::medium(18, {178, 255, 109}, anchor::left);
constexpr double textWidth = 198;

/// Null for a unit without a record.
const std::vector<RequireEntry>* requirementsOf(const PlayerData& playerData, int id) {
    // Building ids lie below MAX_BUILD_ID and have records of their own kind. In both branches the
    // result points into the player's record, so it must not be kept beyond that record.
    if (id < MAX_BUILD_ID) {
        const BuildingRecord* building = playerData.getBuildInfo(id);
        return building ? &building->require_list : nullptr;
    }
    const UnitRecord* unit = playerData.getItemInfo(id);
    return unit ? &unit->require_list : nullptr;
}

// A building counts as its own producer. Ids from MAX_BUILD_ID up to, but not including,
// MAX_TECH_ID belong to the lab, and the rest to the shipyard.
int producerOf(int id) {
    return id < MAX_BUILD_ID ? id : id < MAX_TECH_ID ? RESEARCH_LAB : SHIPYARD;
}

bool isBuilt(const PlayerData& playerData, int producer) {
    // A moon has no lab of its own, and never will.
    if (producer == RESEARCH_LAB && playerData.planetInfo.planet_type == MOON_TYPE)
        return true;
    // A missing record counts as not built, just like level 0.
    const BuildingRecord* building = playerData.getBuildInfo(producer);
    return building && building->level != 0;
}

} // namespace

void InfoView::showMe(int unitId) {
    openPage(true);
    current_type_id = unitId;
    showTechTreePage(unitId);
}

void InfoView::showTechTreePage(int unitId) {
    const auto* requirements = requirementsOf(playerData, unitId);
    // Without a record the page keeps only its frame. An empty list is different: it still gets a
    // header and a scroll area.
    if (!requirements)
        return;
    const FoundItem unit = game.units.g_find_item_info(unitId).value_or(FoundItem{});
    drawHeader(unit.name, unit.imageSrc, COLOR_CYAN);

    const ScrollView list = addScrollArea(true);
    // Fills row by row: index 3 goes to column 1, row 1, which is (205 + 350, 68 + 130) = (555,
    // 198).
    for (int k = 0; k < std::ssize(*requirements); ++k)
        addTechNode(list, (*requirements)[k], k % 2, k / 2);
}

void InfoView::addTechNode(const ScrollView& list, const RequireEntry& needed, int column, int row) {
    // An unknown id draws nothing and leaves its cell empty, since the place of each node comes
    // from its index.
    const auto unit = game.units.g_find_item_info(needed.id);
    if (!unit)
        return;
    const Point at = firstNodeAt + Point{column * gridPitch.width, row * gridPitch.height};
    // The handler holds its own copy of the entry, so a click is judged by the requirement as it
    // stood when the tree was drawn.
    const Group node = kit.button(list.content(), nodeButton, at, [this, needed] { onClickTechNode(needed); })
                           .setDraggableLayer(list)
                           .layer();
    node.addImage(unit->imageSrc, pictureAt, pictureSize);
    DisplayUtil::addFittedText(node, unit->name, nameAt, nameStyle, textWidth);
    const Text level =
        DisplayUtil::addFittedText(node, shareText(lang, lang.word_level, needed.own, needed.count), levelAt,
                                   needed.isOpen() ? levelStyle.colored(COLOR_RED) : levelStyle, textWidth);
    // In the node's own free corner, at the level that is still lacking.
    if (needed.isOpen() && TutorialProgress(playerData).task() == TutorialProgress::expeditionTask)
        kit.hintView.show(list.content(), HintKey::TUTORIAL_13_TECHTREE_HINT,
                          {.box = level.bounds(), .side = Side::right, .within = node.bounds()});
}

void InfoView::onClickTechNode(const RequireEntry& needed) {
    const int producer = producerOf(needed.id);
    const bool isBuilding = needed.id < MAX_BUILD_ID;
    // An entry is open while its level is still lacking, so one already met only gives a notice.
    // All three checks come before the view stack is touched; a refused click leaves the tree as
    // it is.
    if (!needed.isOpen())
        return kit.noticeView.tell(lang.sentence_meet_requirement);
    if (!isBuilt(playerData, producer))
        return kit.noticeView.tell(fillIn(lang.sentence_build_first_named, lang.unit(producer).name));
    // On a moon isBuilt answers true for the lab, so a click on a technology there ends at this
    // notice instead of asking for a lab.
    if (!isBuilding && playerData.planetInfo.planet_type != PLANET_TYPE)
        return kit.noticeView.tell(lang.sentence_update_tech_on_main_planet);

    // The tree is pushed before the next screen opens, with the unit it belongs to rather than the
    // requirement clicked, so that the way back can find it.
    playerData.addIntoViewStack({.kind = ViewStackEntry::Kind::infoView, .unitId = current_type_id});
    if (isBuilding)
        game.screens.buildingView->showMe(needed.id);
    else if (const auto unit = game.units.g_find_item_info(needed.id))
        game.screens.productionView->show(producer, unit->position, unit->tab, needed.id);
}

} // namespace vantrel
