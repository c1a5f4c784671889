/*
 * Draws the rows of the production screen, for units and research on one side and for new
 * buildings on the other. A unit's row takes one of three forms, by its place in the build queue:
 * idle with costs and a build button, waiting, or in progress with a bar. All forms share the
 * head, and buttons are tied to the row's list so that it still scrolls under them. Drawing also
 * records state in the view: the row by its unit, the running time text and the unit that has the
 * tutorial arrow.
 */
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "util/Guards.h"
#include "util/Json.h"
#include "util/StringUtil.h"
#include "view/economy/Orders.h"
#include "view/economy/production/ProductionHints.h"
#include "view/economy/production/ProductionView.h"
#include "view/kit/Captions.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/ProgressBar.h"
#include "view/kit/ResourceIcons.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace UnitID;

// Points below are measured from the row's top-left corner; y 66 is half of the row's height.
constexpr Rect rowArea{3, 0, 750, 132};
constexpr Point pictureAt{72, 66};
constexpr Size tileSize{116, 116}, buildingPicture{132, 132};
constexpr ButtonStyle unitPicture{.size = {104, 104}, .soundType = SoundName::infoSound};
constexpr ButtonStyle infoButton{
    .picture = "res/ui/info_small_icon.png", .size = {30, 30}, .soundType = SoundName::infoSound};
constexpr Point infoAt{722, 28};
/// Marks a unit's picture as the way to its page.
constexpr Rect infoMark{106, 12, 20, 20};

// The three text lines: name and status, then time, then costs or the progress bar.
constexpr double textLeft = 146, upperY = 28, middleY = 63, lowerY = 101;
constexpr TextStyle nameStyle = type::medium(22, COLOR_LIGHT_CYAN, anchor::left);
constexpr double nameWidth = 380;
constexpr Point statusAt{738, upperY};
constexpr TextStyle statusStyle = type::medium(19, COLOR_GREEN, anchor::right);
constexpr double statusWidth = 200;
constexpr TextStyle figureStyle = type::medium(17, COLOR_LIGHT_CYAN, anchor::left);
// Icons stand at x 159 and their figures 19 further on, at 178.
constexpr double iconX = textLeft + 13, figureGap = 19;
constexpr Size clockSize{24, 22};
// Cost columns begin at 159, 273 and 387. A figure starts 19 after its icon and may take 76, so it
// ends 19 before the next icon.
constexpr double costPitch = 114, costWidth = 76;
constexpr Rect costRecess{textLeft - 7, lowerY - 17, 349, 34};
constexpr Point secondLineAt{textLeft + 180, middleY};
constexpr double timeWidth = 140, secondLineWidth = 165;
constexpr Size costItemSize{28, 28};

constexpr TextStyle buttonLabel = type::medium(17);
constexpr ButtonStyle buildButton{.picture = "res/ui/listview_build.png",
                                  .size = {120, 40},
                                  .label = buttonLabel,
                                  .soundType = SoundName::buildSound};
constexpr ButtonStyle treeButton{.picture = "res/ui/listview_techtree.png",
                                 .size = {120, 40},
                                 .label = buttonLabel,
                                 .soundType = SoundName::infoSound};
// cancelAt lies where the costs would be, so it suits only the running row, which draws none.
constexpr Point mainButtonAt{680, 98}, sideButtonAt{554, 98}, cancelAt{468, 98};
constexpr double cancelGap = 32;
constexpr Point barAt{textLeft - 8, lowerY};
constexpr Size barSize{292, 24};

} // namespace

// Picks the form of the row. The head comes first, as its background would otherwise cover the
// rest.
void ProductionView::drawRow(const Row& drawn, const UnitRecord& unit) {
    const int id = unit.type_id;
    const auto order = playerData.infoInItemBuildQueue(id);
    // Kept under the unit's id, replacing an earlier row of the same unit; the helpers below work
    // on this stored row.
    Row& row = building_row[id] = drawn;
    row.look = lookOf(unit);
    row.watched = order.has_value();
    // Position 1 is the head of the queue, the order being worked on. Later positions wait and
    // still show the full build time.
    const bool inProgress = order && order->position == 1;
    const Text time = drawHead(row, inProgress ? unit.left_time : unit.build_time);

    const Button picture = kit.pictureButton(row.group, row.detail->imageSrc, unitPicture, pictureAt,
                                             [this, id] { game.screens.infoView->showUnit(id); });
    picture.setDraggableLayer(row.list);
    // A disabled unit only looks grey; its picture still opens the unit's page.
    if (!unit.enable)
        picture.setGrayMode();
    row.group.addImage(infoButton.picture, infoMark);

    const bool isLab = buildingID_ == RESEARCH_LAB;
    // Only research has a top level here; other units show the number available.
    const bool atMax = isLab && unit.level >= unit.maxLevel;
    const std::string status = isLab ? labelled(lang, lang.word_level, std::to_string(unit.level))
                                     : labelled(lang, lang.word_num, std::to_string(unit.available));
    DisplayUtil::addFittedText(row.group, atMax ? "Max " + status : status, statusAt,
                               atMax ? statusStyle.colored(COLOR_RED) : statusStyle, statusWidth);

    if (!order)
        return drawIdle(row, unit);
    if (!inProgress)
        return drawWaiting(row, unit, *order);
    // Set for the running order alone, so the text kept is the one whose time is running down.
    leftTimeText = time;
    drawInProgress(row, unit, *order);
}

void ProductionView::drawIdle(const Row& row, const UnitRecord& unit) {
    const int id = unit.type_id;
    // Draws the costs as well as telling whether the player can pay them.
    bool affordable = drawCosts(row, unit.cost);
    const Button tree = drawTechTreeButton(row);

    if (buildingID_ == RESEARCH_LAB) {
        // A research stays open to a player who is short: the server's refusal offers ways out.
        const bool enabled = unit.enable && unit.level < unit.maxLevel;
        const Button research =
            addButton(row, buildButton, mainButtonAt, lang.word_research, [this, row, id] {
                // The row is marked and the waiting cursor shown before the request leaves.
                watch(row);
                playerData.showWaitingCursor();
                user.upgradeResearch(id);
            }).setEnabled(enabled);
        // If the research can't be started, the arrow points to the tech tree, where the missing
        // requirements are.
        if (wantsArrow(unit))
            pointAt(row, enabled ? research : tree);
        return;
    }

    // Some units also cost an item; an id of 0 stands for none.
    if (unit.costItem && unit.costItem->id != 0) {
        drawCostItem(row, *unit.costItem);
        // The item counts like a resource: holding 3 of 5 keeps the button disabled even if the
        // resources suffice.
        affordable = affordable && unit.costItem->num >= unit.costItem->need;
    }
    // The row is captured by value, so the callback doesn't depend on the caller's reference when
    // the tap comes.
    const Button build = addButton(row, buildButton, mainButtonAt, lang.word_build, [this, row] {
                             askAmount(row);
                         }).setEnabled(unit.enable && affordable && !unit.AlreadyBuild);
    if (wantsArrow(unit))
        pointAt(row, build);
}

// Draws no costs: the bar takes their line.
void ProductionView::drawInProgress(const Row& row, const UnitRecord& unit, const QueuedOrder& order) {
    const int id = unit.type_id;
    DisplayUtil::addFittedText(row.group, orders::describe(lang, unit, order), secondLineAt,
                               figureStyle.colored(COLOR_YELLOW), secondLineWidth);
    // The bar gets both the time left and the total, so it starts at the right point when a row is
    // drawn halfway through an order.
    ProgressBar::newProgressBar(row.group, unit.left_time, orders::totalTime(unit), barAt, barSize);
    // Borrows the tech tree button's picture and place, which are free here because a running row
    // has no such button.
    addButton(row, treeButton.sounding(SoundName::cancelSound), sideButtonAt, lang.word_instant,
              [this, id] { orders::askInstantPrice(game, id); });
    addButton(row, buildButton.sounding(SoundName::speedupSound), mainButtonAt, lang.word_speedup,
              [this, id] { orders::offerSpeedUp(game, id); });
    // A running order can be cancelled from its row only in the lab; elsewhere the cancel button
    // appears on waiting rows.
    if (buildingID_ == RESEARCH_LAB)
        drawCancelButton(row, cancelAt);
}

void ProductionView::drawWaiting(const Row& row, const UnitRecord& unit, const QueuedOrder& order) {
    const Text line = row.group.addText(orders::describe(lang, unit, order), secondLineAt,
                                        figureStyle.colored(COLOR_YELLOW));
    // The costs are shown for information; whether they are covered changes nothing for an order
    // already queued.
    drawCosts(row, unit.cost);
    drawCancelButton(row, secondLineAt + Point{line.width() + cancelGap, 0});
}

// A building that could be raised on an empty slot has no queue order, so the row has a single
// form and is not stored in building_row.
void ProductionView::drawBuildingItemRow(const Row& row, const BuildingRecord& building) {
    const int id = building.type_id;
    drawHead(row, building.upgrade_time);
    row.group.addImage(row.detail->imageSrc, pictureAt, buildingPicture);
    kit.button(row.group, infoButton, infoAt, [this, id] { game.screens.infoView->showUnit(id); });

    const bool affordable = drawCosts(row, building.upgrade_cost);
    // The button appears only where there are requirements to show.
    if (!building.require_list.empty())
        drawTechTreeButton(row);
    // A missing enable flag counts as false, so the button stays disabled until the data allows
    // the building.
    const Button build = addButton(row, buildButton, mainButtonAt, lang.word_build, [this, id] {
                             constuctBuilding(id);
                         }).setEnabled(affordable && building.enable.value_or(false));
    if (tutorialWantsNew(playerData, id))
        pointAt(row, build);
}

// Returns the time text so that drawRow can keep it for the running order.
Text ProductionView::drawHead(const Row& row, Seconds time) {
    row.group.addImage("res/ui/listview_row_bg.png", rowArea);
    row.group.addImage("res/ui/item_frame.png", pictureAt, tileSize);
    DisplayUtil::addFittedText(row.group, lang.unit(row.detail->id).name, {textLeft, upperY}, nameStyle,
                               nameWidth);
    row.group.addImage(orders::timerIcon, {iconX, middleY}, clockSize);
    return DisplayUtil::addFittedText(row.group, stringUtil.formatTime(time), {iconX + figureGap, middleY},
                                      figureStyle, timeWidth);
}

// Goes through all resources even after one falls short, because the figures must all be drawn and
// each shortage marked.
bool ProductionView::drawCosts(const Row& row, const ResourceCost& cost) {
    row.group.addImage(orders::recess, costRecess);
    bool covered = true;
    Point at{iconX, lowerY};
    for (const ResourceIcon& resource : resourceIcon::ofCosts) {
        // Having exactly the cost is enough: 500 of 500 is covered, while 499 turns the figure
        // red.
        const bool lacking = cost[resource.id] > playerData.planetInfo[resource.id];
        row.group.addImage(resource.picture, at, resource.size);
        DisplayUtil::addFittedText(row.group, numberText(cost[resource.id]), at + Point{figureGap, 0},
                                   lacking ? figureStyle.colored(COLOR_RED) : figureStyle, costWidth);
        covered = covered && !lacking;
        at.x += costPitch;
    }
    return covered;
}

// Stands on the middle line above the third cost column, at x 387.
void ProductionView::drawCostItem(const Row& row, const CostItem& item) {
    const Point at{iconX + 2 * costPitch, middleY};
    // The name goes into a path only if it is a plain file name; otherwise the stand-by icon is
    // used.
    const Picture picture =
        isPlainFileName(item.img) ? Picture("res/store_item/" + item.img) : tempItemIconSrc;
    // The figure, such as 3/5, is drawn only when the picture could be, so it never stands without
    // its icon.
    if (row.group.tryImage(picture, at, costItemSize))
        DisplayUtil::addFittedText(
            row.group, std::to_string(item.num) + "/" + std::to_string(item.need), at + Point{figureGap, 0},
            item.num < item.need ? figureStyle.colored(COLOR_RED) : figureStyle, costWidth);
}

void ProductionView::drawCancelButton(const Row& row, Point at) {
    const int id = row.detail->id;
    // The kind of screen is looked up at the tap. Research is cancelled by its id, while a ship
    // plan is cancelled without one, after the player confirms.
    kit.button(row.group, orders::cancelButton.sized({34, 34}), at,
               [this, id] {
                   if (buildingID_ == RESEARCH_LAB)
                       orders::cancelResearch(game, id);
                   else
                       orders::confirm(game, lang.sentence_cancel_plan, [this] { user.cancelShipPlan(); });
               })
        .setDraggableLayer(row.list);
}

Button ProductionView::drawTechTreeButton(const Row& row) {
    return addButton(row, treeButton, sideButtonAt, lang.word_techtree,
                     [this, id = row.detail->id] { showTechTree(id); });
}

// Passes drags on to the list, and returns the button so that callers can disable it or point at
// it.
Button ProductionView::addButton(const Row& row, const ButtonStyle& style, Point at, std::string_view label,
                                 Action action) {
    return kit.button(row.group, style, at, label, std::move(action)).setDraggableLayer(row.list);
}

void ProductionView::pointAt(const Row& row, const Button& button) {
    // The unit is noted only if the hint was really shown, so unitWithArrow keeps its former value
    // otherwise.
    if (kit.hintView.show(row.group, HintKey::TUTORIAL_BUILD_LIST_HINT, {.box = button.layer().bounds()}))
        unitWithArrow = row.detail->id;
}

} // namespace vantrel
