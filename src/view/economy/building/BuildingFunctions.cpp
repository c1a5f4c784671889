/*
 * Draws the controls of what a building does besides being upgraded, and answers their presses.
 * `showChangeablePart` calls `drawFunctionControls` at the end of each redraw, and the controls go
 * on `changeableLayer`, so the next redraw clears them. Presses either open another screen or send
 * a request through `user`; the switch callbacks change no state here themselves. The storage
 * boost, the gate's count-down and the deploy switch are drawn from elsewhere in the panel, at a
 * point that the caller has already placed.
 */
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IProductionView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "view/economy/Orders.h"
#include "view/economy/building/BuildingLayout.h"
#include "view/economy/building/BuildingView.h"
#include "view/economy/building/Overviews.h"
#include "view/kit/Missions.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

using namespace buildingLayout;
using namespace UnitID;

constexpr TextStyle functionLabel = type::medium(19, COLOR_YELLOW);
constexpr ButtonStyle functionButton = button::amber.sized({140, 48}).labelled(functionLabel);
constexpr ButtonStyle buildButton{"res/ui/shipyard_func_1_btn.png", {140, 45}, functionLabel};
constexpr ButtonStyle repairButton{"res/ui/shipyard_func_2_btn.png", {140, 45}, functionLabel};
constexpr ButtonStyle switchButton{.size = {84, 34}};

constexpr Point functionAt{portraitX, 390};
// The centres are 54 apart and the buttons 45 high, which leaves a gap of 9 on the phone.
constexpr Point buildAt{portraitX, 366}, repairAt{portraitX, 420};
constexpr Point repairMarkOffset{64, -18};
constexpr Size repairMarkSize{18, 18};
/// For the overview and boost buttons, in the portrait's upper right corner.
constexpr Point cornerAt{230, 106};

constexpr Point radarCaptionAt{portraitX, 366}, radarSwitchAt{portraitX, 402};
constexpr double radarCaptionWidth = 200;
constexpr double deploySwitchX = columnRight - 56;

const char* switchPicture(bool on) {
    return on ? "res/ui/switch_on_high_light.png" : "res/ui/switch_off_high_light.png";
}

// True just for the shipyard and the research lab. Both set `functionButton_` in the same redraw,
// and the hint takes its box from that button.
bool tutorialPointsAtFunction(const PlayerData& playerData, const BuildingRecord& building) {
    const TutorialProgress tutorial(playerData);
    if (building.type_id == SHIPYARD)
        return tutorial.wantedUnit() != 0;
    // Where the task wants the lab raised too, that comes first.
    return building.type_id == RESEARCH_LAB && !tutorial.wantsUpgrade(building) &&
           (tutorial.wantsFighterResearch() || tutorial.wantsResearch(EXPEDITION_TECH));
}

} // namespace

// Keep this in step with the cases of `drawFunctionControls`. It makes `drawPortrait` lift the
// picture and the level by 56, so the level plate goes from 364 to 308; an id missing here would
// leave the plate under controls that start near 366.
bool BuildingView::hasFunctionControls() const {
    const int id = buildingID_;
    return id == RESEARCH_LAB || id == SHIPYARD || id == WARP_GATE || id == ALLIANCE_DEPOT ||
           id == DETECT_RADAR;
}

void BuildingView::drawFunctionControls(const BuildingRecord& building) {
    // A building not yet built, or one in the build queue, keeps its buttons but has them
    // disabled. The alliance depot ignores this and stays enabled.
    const bool working = building.level >= 1 && !isQueued();
    switch (buildingID_) {
    case RESEARCH_LAB: drawFunctionButton(functionButton, functionAt, lang.word_research, working); break;
    case SHIPYARD: drawShipyardControls(working); break;
    case ALLIANCE_DEPOT: drawFunctionButton(functionButton, functionAt, "ACS", true); break;
    case DETECT_RADAR: drawRadarControls(building); break;
    case WARP_GATE:
        // The gate must be working and its teleport available. While it is not available, a boost
        // button in the corner offers the items that act on the cool-down.
        drawFunctionButton(functionButton, functionAt, lang.word_teleport,
                           working && playerData.isTeleportAvailable());
        if (!playerData.isTeleportAvailable())
            kit.button(changeableLayer, button::boost, place(cornerAt),
                       [this] { game.screens.usingItemView->show(UsingItemContext::INSTANT_WARP_GATE_CD); });
        break;
    }
    // The level stands above the button, the repair button below it.
    if (tutorialPointsAtFunction(playerData, building))
        kit.hintView.show(changeableLayer, HintKey::TUTORIAL_BUILDINGVIEW_FUNCTION_HINT,
                          {.box = functionButton_.layer().bounds(), .orElse = {Side::right}});
}

void BuildingView::drawFunctionButton(const ButtonStyle& style, Point at, std::string_view label,
                                      bool enabled) {
    // The button is kept so that the tutorial hint can point at it. One panel has at most one such
    // button.
    functionButton_ = kit.button(changeableLayer, style, place(at), label, [this] { showBuildingFunction(); })
                          .setEnabled(enabled);
}

void BuildingView::drawShipyardControls(bool working) {
    drawFunctionButton(buildButton, buildAt, lang.word_build, working);
    // Not stored in `functionButton_`, so the shipyard's hint keeps pointing at the build button.
    kit.button(changeableLayer, repairButton, place(repairAt), lang.word_func_repair,
               [this] { game.screens.repairShipView->show(); })
        .setEnabled(working);
    // The offset is added after `place`, so the mark keeps its distance from the button's centre
    // however far the rows are spread: 64 right and 18 up.
    if (playerData.repairSign > 0)
        changeableLayer.addImage("res/ui/red_sign.png", place(repairAt) + repairMarkOffset, repairMarkSize);
    kit.button(changeableLayer, button::overview, place(cornerAt), [this] { showShipOverview(kit, layer); });
}

void BuildingView::drawRadarControls(const BuildingRecord& radar) {
    // The level is captured by value, so the press does not reach back to the record it was drawn
    // from.
    kit.button(changeableLayer, button::overview, place(cornerAt),
               [this, level = radar.level] { showRadarOverview(kit, layer, level); });
    // A radar without a status gets no switch, but its overview button remains.
    if (!radar.status)
        return;
    DisplayUtil::addFittedText(changeableLayer, lang.word_status, place(radarCaptionAt),
                               captionStyle.anchored(anchor::centre), radarCaptionWidth);
    kit.pictureButton(changeableLayer, switchPicture(radar.status == 1), switchButton, place(radarSwitchAt),
                      [this] { detectRadarSwtichCallback(); });
}

void BuildingView::drawStorageBoost(Point at) {
    using enum UsingItemContext;
    // Whatever is neither the metal nor the crystal storage counts as deuterium, so call this for
    // storages only, as `drawPresentFigure` does.
    const auto context = buildingID_ == METAL_STORAGE     ? ADD_METAL_RES
                         : buildingID_ == CRYSTAL_STORAGE ? ADD_CRY_RES
                                                          : ADD_DEU_RES;
    kit.button(changeableLayer, button::boostLit(PlayerData::isBuildingBuffed(buildingID_)), at,
               [this, context] { game.screens.usingItemView->show(context); });
}

// Here `left_time` is the gate's cool-down. While the gate is queued the same field holds the time
// of its order, which is why `hasNote` excludes that case.
void BuildingView::drawGateCoolDown(const BuildingRecord& gate, Point at) {
    kit.countDowns
        .show(changeableLayer, gate.left_time, at, CountDownStyle::WARP_GATE_STYLE, {.maxWidth = textWidth})
        .setAnchor(anchor::left);
}

void BuildingView::drawDeploySwitch(Point at) {
    changeableLayer.addText("Allow Deploy Status", at, captionStyle);
    // Kept so that `showAllianceDeployStatus` can swap the picture without a redraw. The switch is
    // drawn only when the status is known, as `hasNote` checks.
    allianceDeploySwitchBtn =
        kit.pictureButton(changeableLayer, switchPicture(playerData.enableAllianceDeploy == true),
                          switchButton, {deploySwitchX, at.y}, [this] { allianceDeploySwtichCallback(); });
}

void BuildingView::showAllianceDeployStatus(bool allowed) {
    allianceDeploySwitchBtn.replaceImg(switchPicture(allowed));
}

void BuildingView::showBuildingFunction() {
    if (buildingID_ == ALLIANCE_DEPOT)
        return game.screens.allianceDepotView->show();
    // The research lab and the shipyard share the production screen, told apart by the id. This
    // branch alone marks the way back to the panel.
    if (buildingID_ != WARP_GATE) {
        game.screens.productionView->show(buildingID_);
        return markWayBack();
    }
    // The gate's target is chosen on the planet screen, which opens only if the need for a
    // shipyard is met.
    if (checkNeeds(kit, {MissionNeed::shipyard}))
        game.screens.planetView->show(true);
}

void BuildingView::detectRadarSwtichCallback() {
    const BuildingRecord* radar = playerData.getBuildInfo(DETECT_RADAR);
    // An empty status equals neither 0 nor 1, so the dereference below always finds a value. `1 -
    // status` turns 1 into 0 and 0 into 1; any other status sends nothing.
    if (radar && (radar->status == 0 || radar->status == 1))
        user.changeRadarStatus(1 - *radar->status);
}

void BuildingView::allianceDeploySwtichCallback() {
    // Sends the opposite of the present setting, and nothing while the setting is unknown.
    if (const auto allowed = playerData.enableAllianceDeploy)
        user.changeAllianceDeployStatus(!*allowed);
}

} // namespace vantrel
