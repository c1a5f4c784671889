/*
 * Lists what can be ordered for one building or empty slot and passes the chosen orders to user.
 * An opening runs through show: the old screen is torn down, columns picks the lists, fillTab
 * draws the offered entries, and one tab is made active. From then on refresh compares each stored
 * look with the current player data and redraws what differs. buildingID_ and posIndex decide what
 * is listed, so both are set before the tabs are made.
 */
#include "view/economy/production/ProductionView.h"

#include <algorithm>
#include <span>
#include <utility>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "util/MathUtil.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/economy/Orders.h"
#include "view/economy/production/ProductionHints.h"
#include "view/kit/ResourceIcons.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID;

constexpr int emptySlot = 0;
constexpr int crystalSlot = 1, moonGateSlot = 6;

constexpr Point tabsAt{400, 84};
constexpr Size threeTabs{220, 34}, twoTabs{260, 34};
constexpr Rect listArea{20, 103, 760, 362};
constexpr ScrollOptions scrolling{.padding = 8, .friction = 0.9};
constexpr double rowHeight = 140;
constexpr TextStyle finishedStyle = type::medium(20, COLOR_LIGHT_CYAN);

/// An order that takes this long is confirmed first.
constexpr Seconds longOrder = 3600;

} // namespace

// Tab numbers start at 1 here. The requested tab counts only when it exists and comes with a unit:
// tab 2 with unit 0 is ignored, and the first tab that has a row opens instead, or tab 1 when none
// has.
void ProductionView::show(int buildingId, int slot, int tab, int unitId) {
    destroy();
    buildingID_ = buildingId;
    posIndex = slot;
    layer = kit.loadUnchangeablePart(parent, {.title = buildingId == emptySlot ? lang.word_building
                                                                               : lang.unit(buildingId).name,
                                              .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                              .onCornerButton = [this] { closeButtonCallback(); },
                                              .topBar = "res/ui/production_view_top.png"})
                .layer;

    const std::vector<Column> tabs = columns();
    std::vector<std::string> labels;
    for (const Column& column : tabs)
        labels.push_back(column.label);
    tabview = kit.tabView(
        layer,
        TabView::row(labels, tabsAt + Point{0, systemInfo.offsetY}, tabs.size() == 3 ? threeTabs : twoTabs),
        [this](int index, const Group&) { tabCallback(index); });
    // The first call came before there was a head for an arrow to point at.
    tabview.refresh();

    int firstFilled = 0;
    // fillTab stands first in the condition so that it runs for each tab, also after firstFilled
    // is found; in the other order the later tabs would stay blank.
    for (int index = 1; index <= std::ssize(tabs); ++index)
        if (fillTab(tabview.view(index), tabs[index - 1].units, unitId) && firstFilled == 0)
            firstFilled = index;

    const bool recommended = tab > 0 && tab <= std::ssize(tabs) && unitId > 0;
    tabview.makeTabActive(recommended ? tab : std::max(firstFilled, 1));
    if (const auto hint = tabHintAtOpening(playerData, buildingId, tabview.currentVisibleIndex()))
        pointAtTab(hint->key, hint->tab);
}

void ProductionView::refresh(int buildingId) {
    if (!layer || buildingId != buildingID_)
        return;
    // The label may lie in a row that is cleared below, so it is let go before the loop.
    leftTimeText = {};
    for (auto entry = building_row.begin(); entry != building_row.end();) {
        const Row row = entry->second;
        const UnitRecord* unit = playerData.getItemInfo(entry->first);
        if (!unit) {
            row.group.clear();
            entry = building_row.erase(entry);
            continue;
        }
        if (row.watched || lookOf(*unit) != row.look) {
            row.group.clear();
            drawRow(row, *unit);
        }
        ++entry;
    }
}

// Sets the flag on the stored entry, since the row passed in may be a copy, as the one refresh
// hands to drawRow is. A row that is not in building_row is passed over.
void ProductionView::watch(const Row& row) {
    if (const auto entry = building_row.find(row.detail->id); entry != building_row.end())
        entry->second.watched = true;
}

ProductionView::RowLook ProductionView::lookOf(const UnitRecord& unit) const {
    RowLook look{.level = unit.level,
                 .maxLevel = unit.maxLevel,
                 .available = unit.available,
                 .enable = unit.enable,
                 .alreadyBuilt = unit.AlreadyBuild,
                 .buildTime = unit.build_time,
                 .cost = unit.cost};
    // Keeps whether the stock falls short, not the stock itself, so a growing stock alters the
    // look only when it reaches the cost. A cost of 500 is lacking at a stock of 499 and no longer
    // at 500.
    for (std::size_t i = 0; i < look.lacking.size(); ++i) {
        const int resource = resourceIcon::ofCosts[i].id;
        look.lacking[i] = unit.cost[resource] > playerData.planetInfo[resource];
    }
    if (unit.costItem)
        look.costItem = {unit.costItem->id, unit.costItem->num, unit.costItem->need};
    if (const auto order = playerData.infoInItemBuildQueue(unit.type_id))
        look.order = {order->amount, order->element, order->position, order->unitsLeft};
    else
        look.pointedAt = wantsArrow(unit);
    return look;
}

bool ProductionView::wantsArrow(const UnitRecord& unit) const {
    const TutorialProgress tutorial(playerData);
    return buildingID_ == RESEARCH_LAB ? tutorial.wantsResearch(unit.type_id)
                                       : tutorial.wantedUnit() == unit.type_id;
}

void ProductionView::updateTimeLabel(Seconds left, int buildingId) {
    if (buildingId == buildingID_)
        leftTimeText.setText(stringUtil.formatTime(left));
}

std::vector<ProductionView::Column> ProductionView::columns() const {
    const Units& units = game.units;
    if (buildingID_ == RESEARCH_LAB)
        return {{lang.phrase_basic_tech, &units.basicTech},
                {lang.phrase_advance_tech, &units.advanceTech},
                {lang.phrase_battle_tech, &units.battleTech}};
    if (buildingID_ == SHIPYARD)
        return {{lang.phrase_civil_ships, &units.civilShip},
                {lang.phrase_battle_ships, &units.battleShip},
                {lang.word_defense, &units.defenseUnit}};

    Column resources{lang.phrase_resource_building}, facilities{lang.phrase_basic_building};
    if (posIndex == crystalSlot) {
        resources.units = &units.crystalMine;
    } else if (playerData.planetInfo.planet_type == MOON_TYPE) {
        // The first column stays null on a moon, so without a recommended tab the view opens on
        // tab 2 if that has a row.
        facilities.units = posIndex == moonGateSlot ? &units.transGate : &units.basicBuildingOnMoon;
    } else {
        resources.units = &units.resourceBuilding;
        facilities.units = &units.basicBuilding;
    }
    return {resources, facilities};
}

// Rows are counted from 0 as they are added, skipped entries not included, so the count gives the
// scroll offset: the third row starts at 2 * 140 = 280. With no row to lead to, the list stays at
// the top.
bool ProductionView::fillTab(const Group& page, const UnitList* units, int rec_item_id) {
    const Rect area = systemInfo.stretched(listArea);
    const ScrollView list = page.addScrollView(area, scrolling);
    int rows = 0, recommendedRow = 0;
    for (const UnitEntry& entry : units ? std::span(*units) : std::span<const UnitEntry>()) {
        if (!isOffered(entry.id))
            continue;
        const Row row{list.addRow(rowHeight), list, &entry};
        if (buildingID_ == emptySlot)
            drawBuildingItemRow(row, *playerData.getBuildInfo(entry.id));
        else
            drawRow(row, *playerData.getItemInfo(entry.id));
        // Checked after the row is drawn, so that an arrow set during drawing counts. A requested
        // unit takes precedence over the arrow; an empty slot goes by the arrow alone.
        if (entry.id == (rec_item_id > 0 && buildingID_ != emptySlot ? rec_item_id : unitWithArrow))
            recommendedRow = rows;
        ++rows;
    }
    list.scrollTo(recommendedRow * rowHeight);
    if (rows == 0)
        DisplayUtil::addFittedText(page, lang.sentence_buildings_are_finish, area.centre(), finishedStyle,
                                   area.width);
    return rows > 0;
}

// On an empty slot a building must have a record, be at level 0 and be absent from the build
// queue, which a negative position tells. One that is already queued therefore drops out.
bool ProductionView::isOffered(int id) const {
    if (buildingID_ != emptySlot)
        return playerData.getItemInfo(id) != nullptr;
    const BuildingRecord* building = playerData.getBuildInfo(id);
    return building && building->level == 0 && playerData.posInBuildQueue(id) < 0;
}

// The amount bar belongs to a row of the tab being left, so it goes first. Reaching the tab that
// the hint names fulfils the hint and hides it; on another tab the arrow is set again.
void ProductionView::tabCallback(int tab) {
    adjustBar.destroy();
    const auto hint = tabHintAtSwitch(playerData, buildingID_, tab);
    if (hint && hint->tab == tab)
        kit.hintView.hide(hint->key);
    else if (hint)
        pointAtTab(hint->key, hint->tab);
}

void ProductionView::pointAtTab(HintKey key, int tab) {
    // Above the middle tab stands the title.
    kit.hintView.show(layer, key, {.box = tabview.tabButton(tab).layer().bounds(), .orElse = {Side::below}});
}

void ProductionView::destroy() {
    adjustBar.destroy();
    layer.remove();
    building_row.clear();
    unitWithArrow = 0;
}

void ProductionView::closeButtonCallback() {
    destroy();
    playerData.popFromViewStack();
}

// The entry holds the four values that show takes. As tab and unit are both given, coming back can
// open the same tab at the same unit.
void ProductionView::showTechTree(int id) {
    game.screens.infoView->showMe(id);
    playerData.addIntoViewStack(
        {ViewStackEntry::Kind::itemView, buildingID_, id, tabview.currentVisibleIndex(), posIndex});
}

void ProductionView::askAmount(const Row& row) {
    const int id = row.detail->id;
    const UnitRecord* unit = playerData.getItemInfo(id);
    if (!unit)
        return;
    watch(row);
    adjustBar.show(parent, {.title = lang.unit(id).name,
                            .min = 1,
                            .max = unit->max,
                            .value = 1,
                            .onOk = [this, id](std::int64_t amount) { orderUnits(id, amount); },
                            .isHintOk = TutorialProgress(playerData).wantsOrder(id)});
}

void ProductionView::orderUnits(int id, std::int64_t amount) {
    const UnitRecord* unit = playerData.getItemInfo(id);
    if (!unit || amount <= 0)
        return;
    // Multiplied as doubles, so that a large amount does not overflow an integer product. At 45
    // seconds a unit, 79 units take 3555 and go out at once; 80 take 3600 and are confirmed first.
    const Seconds total =
        MathUtil::getNumIntPart(static_cast<double>(unit->build_time) * static_cast<double>(amount));
    if (total >= longOrder) {
        orders::confirm(game, fillIn(lang.sentence_order_time_named, stringUtil.formatTime(total)),
                        [this, id, amount] { user.buildFleet(id, amount); });
    } else if (total > 0) {
        playerData.showWaitingCursor();
        user.buildFleet(id, amount);
    }
}

// On a moon, a missing base record and a base of level 0 count alike, and both refuse everything
// except the base itself. A refusal leaves the list open, while an order sent closes it.
void ProductionView::constuctBuilding(int id) {
    const BuildingRecord* moonBase = playerData.getBuildInfo(MOON_BASE);
    const bool isBareMoon =
        playerData.planetInfo.planet_type == MOON_TYPE && !(moonBase && moonBase->level > 0);
    if (isBareMoon && id != MOON_BASE)
        return playerData.showNotice(lang.word_sorry, lang.sentence_should_build_moonbase_first);
    user.upgradeBuilding(id, posIndex);
    destroy();
}

} // namespace vantrel
