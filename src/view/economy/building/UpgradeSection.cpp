/*
 * Draws the lower right of the panel: the next level with its figures, costs, time and buttons, or
 * the order that the building is working on. `drawUpgradeSection` and `drawOrder` exclude each
 * other within one redraw, and both use `drawTime` and `drawProgress` for work under way. The two
 * keep their time labels in separate members, because the building's own time and its order's time
 * are updated by different calls. Button presses send requests, some after a question, and leave
 * the redrawing to a later `refresh`.
 */
#include <algorithm>
#include <cmath>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/services/Analytics.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/economy/Orders.h"
#include "view/economy/building/BuildingFigures.h"
#include "view/economy/building/BuildingLayout.h"
#include "view/economy/building/BuildingView.h"
#include "view/kit/Captions.h"
#include "view/kit/ProgressBar.h"
#include "view/kit/ResourceIcons.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace buildingLayout;
using namespace UnitID;

/// The heading and its rows rest on the cost panel.
constexpr double lastRowY = 259, rowPitch = 32, rowHeight = 30;
constexpr TextStyle headingStyle = type::medium(20, COLOR_WHITE, anchor::left);
constexpr TextStyle warningStyle = type::bold(18, orders::warningRed, anchor::left);

constexpr double costY = 305;
constexpr Size costPanel{columnWidth, 50}, shortagePanel{150, 40};
// The red panel is 150 wide on a pitch of 159, so neighbouring shortages stay 9 apart.
constexpr double costPitch = 159, costIconX = -48, costTextX = -27, costTextWidth = 94;

constexpr double upperLineY = 354, lowerLineY = 387;
constexpr double captionWidth = 170, captionGap = 10;
constexpr Size clockSize{24, 22};
constexpr ButtonStyle requirementButton{.picture = "res/ui/tech_jump_btn.png",
                                        .size = {180, 32},
                                        .label = type::bold(16, orders::warningRed),
                                        .labelWidth = 162};

constexpr Point barAt{columnLeft - 9, lowerLineY};
constexpr Size barSize{columnWidth - 6, 24};

constexpr double buttonsY = 432;
constexpr ButtonStyle actionButton{"res/ui/resource_building_upgrade.png", {140, 45}, type::medium(19)};
constexpr ButtonStyle instantButton = button::amber.sized({130, 45}).labelled(type::medium(19));
// The main button ends at the column's right edge, 770. The instant button spans 488 to 618, which
// leaves 12 before the main one.
constexpr double mainButtonX = columnRight - 70, instantX = mainButtonX - 147;
// Both buttons start at the column's left edge and share that place. Degrading is offered only
// while nothing is under way, cancelling only while something is.
constexpr double degradeX = columnLeft + 70, cancelX = columnLeft + 20;

constexpr Point orderPictureAt{columnLeft + 104, 232};
constexpr Size orderTile{180, 170}, orderPicture{140, 140};
constexpr Point orderNameAt{columnLeft + 214, 210}, orderLineAt{columnLeft + 214, 248};
constexpr double orderTextWidth = columnWidth - 214;

// Reaching one of these levels is reported when the player orders the level after it.
constexpr int reportedHeadquarterLevels[] = {5, 10, 15, 20};

void reportLevel(Game& game, int level) {
    const std::string digits = std::to_string(level);
    game.appsFlyer.traceEvent("HQ_lv" + digits, level);
    game.facebook.logEvent("fb_mobile_level_achieved", {}, {{"fb_level", digits}});
    Firebase::logEvent("level_up", {{"level", digits}});
}

} // namespace

void BuildingView::drawUpgradeSection(const BuildingRecord& building) {
    const std::vector<FigureRow> rows = upgradeFigures(game, building);
    // The heading rises by one pitch for each row, so that the last row always rests at 259. With
    // two rows the heading stands at 195 and the rows at 227 and 259; with none the heading itself
    // takes 259.
    double y = lastRowY - rowPitch * static_cast<double>(rows.size());
    const bool atMax = building.level >= building.maxLevel;
    DisplayUtil::addFittedText(
        changeableLayer,
        atMax ? lang.sentence_max_level_reached : fillIn(lang.sentence_upgrade_info, building.level + 1),
        place({textLeft, y}), headingStyle.colored(atMax ? orders::warningRed : COLOR_WHITE), textWidth);
    for (const FigureRow& row : rows)
        drawFigure(changeableLayer, row,
                   Rect::around(place({columnX, y += rowPitch}), {columnWidth, rowHeight}));

    if (hasNote(building))
        drawNote(building);
    drawCosts(building);
    // The total for the progress bar must fit the work under way: a queued building marked
    // `destroy` is going down a level, which has its own time.
    const Seconds totalTime =
        isQueued() && building.destroy ? building.downgrade_time : building.upgrade_time;
    if (isQueued()) {
        // Kept for `updateTimeLabel`, which ticks it without a redraw.
        leftTimeText = drawTime(lang.phrase_time_upgrade, building.left_time, {textLeft, upperLineY});
        drawProgress(buildingID_, building.left_time, totalTime, [this] { cancelButtonCallback(); });
    } else {
        // An open requirement takes the upper line and pushes the time to the lower one, 387.
        // Without one the time stands halfway, at 370.5.
        const double timeY = drawRequirement(building) ? lowerLineY : (upperLineY + lowerLineY) / 2;
        // The result is dropped, because this is the length of an upgrade not yet begun and does
        // not tick.
        drawTime(lang.phrase_upgrade_time, totalTime, {textLeft, timeY});
        drawUpgradeButtons(building);
    }
}

// Also asked by `showChangeablePart`, which keeps the description short when a note follows. The
// condition for each building must be the one under which `drawNote` has something to draw.
bool BuildingView::hasNote(const BuildingRecord& building) const {
    switch (buildingID_) {
    case DETECT_RADAR: return playerData.isDetectRadarLowEnergy();
    // While the gate is being upgraded, `left_time` belongs to the upgrade and is shown below
    // instead.
    case WARP_GATE: return building.left_time > 0 && !isQueued();
    case ALLIANCE_DEPOT: return playerData.enableAllianceDeploy.has_value();
    default: return false;
    }
}

void BuildingView::drawNote(const BuildingRecord& building) {
    // Call this only when `hasNote` holds. What is neither the gate nor the depot is taken to be a
    // radar short of energy.
    changeableLayer.addImage(buildingID_ == DETECT_RADAR ? orders::recess : figureBacking,
                             place({columnX, figureY}), figureSize);
    const Point at = place({textLeft, figureY});
    if (buildingID_ == WARP_GATE)
        drawGateCoolDown(building, at);
    else if (buildingID_ == ALLIANCE_DEPOT)
        drawDeploySwitch(at);
    else
        DisplayUtil::addFittedText(changeableLayer, lang.phrase_not_enough_energy, at, warningStyle,
                                   textWidth);
}

void BuildingView::drawCosts(const BuildingRecord& building) {
    const Point centre = place({columnX, costY});
    changeableLayer.addImage(orders::recess, centre, costPanel);
    // The first cost stands one pitch left of the centre, so they fall at 367, 526 and 685.
    Point at = centre - Point{costPitch, 0};
    for (const ResourceIcon& resource : resourceIcon::ofCosts) {
        // Rounded down before the comparison, so that a fraction the player never sees cannot
        // block the upgrade: a cost of 1200.6 shows as 1200, and a stock of 1200 is enough.
        const double cost = std::floor(building.upgrade_cost[resource.id]);
        const bool enoughForUpgrade = cost <= playerData.planetInfo[resource.id];
        // Drawn before the icon and the number, so that it lies beneath them.
        if (!enoughForUpgrade)
            changeableLayer.addImage("res/ui/require_resource_red_panel.png", at, shortagePanel);
        changeableLayer.addImage(resource.picture, at + Point{costIconX, 0}, resource.size);
        DisplayUtil::addFittedText(
            changeableLayer, StringUtil::shortenNumber(cost), at + Point{costTextX, 0},
            valueStyle.anchored(anchor::left).colored(enoughForUpgrade ? COLOR_LIGHT_BLUE : COLOR_ORANGE),
            costTextWidth);
        at.x += costPitch;
    }
}

bool BuildingView::drawRequirement(const BuildingRecord& building) {
    // Only the first open requirement is shown. The next one appears on a redraw once this one is
    // met.
    const auto missing = std::ranges::find_if(building.require_list, &RequireEntry::isOpen);
    if (missing == building.require_list.end())
        return false;
    const Point at = place({textLeft, upperLineY});
    const Text caption =
        DisplayUtil::addFittedText(changeableLayer, labelled(lang, lang.word_requirement, ""), at,
                                   type::bold(17, COLOR_LIGHT_CYAN, anchor::left), captionWidth);
    // A button is placed by its centre, hence the half width. After a caption 100 wide the centre
    // lies 100 + 10 + 90 = 200 from the text's left edge, and the button begins 10 after the
    // caption.
    kit.button(changeableLayer, requirementButton,
               at + Point{caption.width() + captionGap + requirementButton.size.width / 2, 0},
               "Lv." + std::to_string(missing->count) + " " + lang.unit(missing->id).name + " ",
               [this, id = missing->id] { openRequirement(id); });
    // Tells the caller that the upper line is taken.
    return true;
}

void BuildingView::drawUpgradeButtons(const BuildingRecord& building) {
    const bool onMoon = playerData.planetInfo.planet_type == MOON_TYPE;
    // Elsewhere a building can be degraded from level 2 on. On a moon the button shows at any
    // level, except for the moon base, which follows the usual rule.
    if (building.level > 1 || (onMoon && buildingID_ != MOON_BASE))
        kit.button(changeableLayer, actionButton, place({degradeX, buttonsY}), lang.word_degrade,
                   [this] { degradeButtonCallback(); });

    // A record without `enable` counts as allowed. At the highest level the button stays in place
    // but is disabled.
    const Button upgrade =
        kit.button(changeableLayer, actionButton, place({mainButtonX, buttonsY}), lang.word_upgrade,
                   [this, level = building.level] { upgradeButtonCallback(level); })
            .setEnabled(building.enable.value_or(true) && building.level < building.maxLevel);
    if (TutorialProgress(playerData).wantsUpgrade(building))
        kit.hintView.show(changeableLayer, HintKey::TUTORIAL_BUILDINGVIEW_UPGRADE_HINT,
                          {.box = upgrade.layer().bounds(), .orElse = {Side::left}});
}

void BuildingView::drawOrder(const QueuedOrder& order) {
    const int id = order.element;
    const UnitRecord* unit = playerData.getItemInfo(id);
    // Without a record there is neither a time nor a total to show, so the order's place stays
    // empty.
    if (!unit)
        return;
    changeableLayer.addImage("res/ui/ship_bg.png", place(orderPictureAt), orderTile);
    // The picture alone may be missing; the name, the line and the progress are drawn all the
    // same.
    if (const auto found = game.units.g_find_item_info(id))
        changeableLayer.addImage(found->imageSrc, place(orderPictureAt), orderPicture);
    DisplayUtil::addFittedText(changeableLayer, lang.unit(id).name, place(orderNameAt),
                               headingStyle.sized(24), orderTextWidth);
    DisplayUtil::addFittedText(changeableLayer, orders::describe(lang, *unit, order), place(orderLineAt),
                               captionStyle.sized(19).colored(COLOR_YELLOW), orderTextWidth);

    // Kept for `updateItemTimeLabel`, which checks the building's id before it writes.
    itemLeftTimeText = drawTime(lang.phrase_time_upgrade, unit->left_time, {textLeft, upperLineY});
    // Stays empty for the shipyard, and `drawProgress` then draws no cancel button.
    Action cancelResearchCallback;
    if (buildingID_ == RESEARCH_LAB)
        cancelResearchCallback = [this, id] { orders::cancelResearch(game, id); };
    drawProgress(id, unit->left_time, orders::totalTime(*unit), cancelResearchCallback);
}

// Lays caption, clock and digits from left to right, each starting where the one before ends. From
// 296, a caption 100 wide puts the clock at 406 and the digits at 406 + 24 + 5 = 435. The digits
// are returned so that a caller can keep them and let them tick.
Text BuildingView::drawTime(const std::string& caption, Seconds time, Point at) {
    // Callers pass the phone's height, so the point must not go through `place` before.
    at = place(at);
    at.x += DisplayUtil::addFittedText(changeableLayer, caption, at, captionStyle, captionWidth).width() +
            captionGap;
    changeableLayer.addImage(orders::timerIcon, at, clockSize, anchor::left);
    at.x += clockSize.width + captionGap / 2;
    return changeableLayer.addText(stringUtil.formatTime(time), at,
                                   captionStyle.sized(19).colored(COLOR_WHITE));
}

// `id` is the building's own for an upgrade and the unit's for an order. The instant and speed-up
// buttons act on whichever was given.
void BuildingView::drawProgress(int id, Seconds left, Seconds total, Action cancel) {
    ProgressBar::newProgressBar(changeableLayer, left, total, place(barAt), barSize);
    kit.button(changeableLayer, instantButton, place({instantX, buttonsY}), lang.word_instant,
               [this, id] { orders::askInstantPrice(game, id); });
    kit.button(changeableLayer, actionButton.sounding(SoundName::speedupSound),
               place({mainButtonX, buttonsY}), lang.word_speedup,
               [this, id] { orders::offerSpeedUp(game, id); });
    if (cancel)
        kit.button(changeableLayer, orders::cancelButton, place({cancelX, buttonsY}), std::move(cancel));
}

void BuildingView::openRequirement(int id) {
    // Must come before `showMe`, which overwrites `buildingID_`; afterwards the way back would
    // lead to the required building instead of this one.
    markWayBack();
    // A research has no panel, but this building's tree leads to it.
    if (id < MAX_BUILD_ID)
        showMe(id);
    else
        game.screens.infoView->showMe(buildingID_);
}

void BuildingView::upgradeButtonCallback(int currentLevel) {
    playerData.showWaitingCursor();
    // `currentLevel` is the level already reached: ordering the step from 10 to 11 reports 10, and
    // the step from 9 to 10 reports nothing.
    if (buildingID_ == HEADQUARTER && std::ranges::count(reportedHeadquarterLevels, currentLevel) > 0)
        reportLevel(game, currentLevel);
    user.upgradeBuilding(buildingID_, buildingPosIndex);
}

void BuildingView::cancelButtonCallback() {
    // Shows no waiting cursor of its own, because `orders::confirm` does that before it runs the
    // action.
    const auto doCancel = [this] { user.cancelBuild(buildingID_, buildingPosIndex); };
    orders::confirm(game, lang.sentence_cancel_upgrade, doCancel);
}

void BuildingView::degradeButtonCallback() {
    // Looked up at the press, since the record may have changed since the button was drawn. If it
    // is gone, nothing is asked.
    const BuildingRecord* building = playerData.getBuildInfo(buildingID_);
    if (!building)
        return;
    // Runs on the player's consent to the notice. This path does not go through `orders::confirm`,
    // so it shows the waiting cursor itself.
    const auto doDegrade = [this] {
        playerData.showWaitingCursor();
        user.degradeBuilding(buildingID_);
    };
    // The notice carries the cost and the time of the downgrade, so the player sees both before
    // agreeing.
    playerData.showNotice(
        {lang.word_notice,
         kit.joinedWords(lang.sentence_downgrade_notice_1of2, lang.sentence_downgrade_notice_2of2) + " ",
         NoticeStyle::STYLE_RICH, doDegrade,
         RichCostTable{building->downgrade_cost, building->downgrade_time}});
}

} // namespace vantrel
