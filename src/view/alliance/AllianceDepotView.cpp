/*
 * Builds the depot in two stages. show() notes the wanted tab, raises a flag and asks the server
 * for the invitations; fillContent() lowers the flag and draws both tabs from what playerData
 * holds by then. Tab numbers start at 1. The rows' keys keep copies of what they need from the
 * records, so they don't depend on playerData's lists staying unchanged after the drawing.
 */
#include "view/alliance/AllianceDepotView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceLayout.h"
#include "view/kit/Captions.h"
#include "view/kit/Missions.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr double rowHeight = 55;
constexpr TextStyle cellStyle = type::light(15, {191, 242, 255});
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);
constexpr TextStyle slotsStyle = type::medium(17, COLOR_LIGHT_CYAN);
constexpr Size tabSize{240, 36};
constexpr ButtonStyle joinButton = button::wide.sized({120, 36}).labelled(type::medium(16));
constexpr ButtonStyle fleetButton = button::overview;
constexpr ButtonStyle backHomeButton{"res/ui/vision_fleet_back_btn.png", {40, 40}};
constexpr Color hereColor{0, 255, 0};

// One x places both a title and the cells under it, measured from the list's left edge, so the two
// move together. The last number is the width that the text may take.
constexpr Column invitationColumns[] = {
    {&Lang::word_leader, 140, 220},
    {&Lang::word_target, 380, 200},
    {&Lang::word_operation, 620, 160},
};
constexpr Column deployColumns[] = {
    {&Lang::phrase_deploy_planet, 110, 190}, {&Lang::phrase_from_player, 300, 170},
    {&Lang::word_status, 440, 100},          {&Lang::word_time, 550, 110},
    {&Lang::word_operation, 680, 130},
};

} // namespace

// The status points into `lang`, so the result must not outlive it. An approaching fleet counts
// down to its arrival, a returning or staying one to its backtime. Other states give a null status
// and no time.
DeployCountdown deployCountdown(const Lang& lang, const AllianceDeploy& deploy) {
    switch (deploy.state) {
    case FleetState::outbound: return {&lang.word_approaching, deploy.reachtime};
    case FleetState::returning: return {&lang.word_retrun, deploy.backtime};
    case FleetState::staying: return {&lang.word_staying, deploy.backtime};
    default: return {};
    }
}

void AllianceDepotView::show(int tab) {
    isNeedToShow_ = true;
    targetTabIndex = tab;
    user.getAcsInvitations();
}

// Forgets a pending opening and its tab. A panel already drawn stays, since `layer` is left alone.
void AllianceDepotView::reset() {
    isNeedToShow_ = false;
    targetTabIndex = 1;
}

void AllianceDepotView::fillContent() {
    // Cleared before the parent is checked, so the request counts as handled even when there is
    // nothing to draw on.
    isNeedToShow_ = false;
    // The old panel goes first, so that filling again replaces it instead of stacking a second one
    // on top.
    layer.remove();
    if (!parent)
        return;
    const Panel panel = kit.loadUnchangeablePart(
        parent, {.title = lang.phrase_acs_title, .closeStyle = CloseStyle::BACK_STYLE});
    layer = panel.layer;
    const AllianceLayout layout(panel.body);
    const Rect list = layout.wide(52, playerData.big_map_mode);
    drawListPanel(layer, list);
    tabview = kit.tabView(layer, TabView::row({lang.phrase_attack_invitation, lang.phrase_fleets_deploy},
                                              layout.tabsCentre(), tabSize));
    drawInvitations(tabview.view(1), list);
    drawDeploys(tabview.view(2), list);
    // The slots line stands at the foot on the big map; the same flag went into the list's
    // rectangle above.
    if (playerData.big_map_mode)
        DisplayUtil::addFittedText(
            layer,
            labelled(lang, "ACS " + lang.word_slots, "[ " + std::to_string(playerData.total_slots) + " ]"),
            {layout.body.centre().x, layout.footY() + 14}, slotsStyle, 300);
    if (targetTabIndex != 1)
        tabview.makeTabActive(targetTabIndex);
    // The target holds for one fill. After show(2) the first fill opens tab 2, and a further fill
    // without show() opens tab 1.
    targetTabIndex = 1;
}

void AllianceDepotView::drawInvitations(const Group& tab, Rect list) {
    // With no invitations the sentence takes the middle of the list, and neither titles nor a
    // scroll view are made.
    if (playerData.acsInvitations.empty()) {
        DisplayUtil::addFittedText(tab, lang.sentence_no_receive_invitations, list.centre(), emptyStyle,
                                   list.width - 40);
        return;
    }
    const ScrollView view = addColumnList(tab, list, lang, invitationColumns);
    for (const AcsInvitation& invitation : playerData.acsInvitations) {
        const Group row = view.addRow(rowHeight);
        row.addImage(alliancePicture::row, Rect{4, 3, list.width - 8, rowHeight - 6});
        const double y = rowHeight / 2;
        DisplayUtil::addOneLine(row, invitation.creator, {invitationColumns[0].x, y}, cellStyle,
                                invitationColumns[0].width);
        DisplayUtil::addFittedText(row, coordsText(invitation.galaxy, invitation.system, invitation.planet),
                                   {invitationColumns[1].x, y}, cellStyle, invitationColumns[1].width);
        // The invitation is captured by value, because the loop's reference points into
        // playerData's list.
        kit.button(row, joinButton, {invitationColumns[2].x, y}, lang.word_join,
                   [this, invitation] { joinAttack(kit, invitation); })
            .setDraggableLayer(view);
    }
}

void AllianceDepotView::drawDeploys(const Group& tab, Rect list) {
    if (playerData.allianceDeploys.empty()) {
        DisplayUtil::addFittedText(tab, lang.sentence_no_deploy, list.centre(), emptyStyle, list.width - 40);
        return;
    }
    const ScrollView view = addColumnList(tab, list, lang, deployColumns);
    for (const AllianceDeploy& deploy : playerData.allianceDeploys)
        drawDeployRow(view.addRow(rowHeight), view, deploy);
}

void AllianceDepotView::drawDeployRow(const Group& row, const ScrollView& view,
                                      const AllianceDeploy& deploy) {
    const double width = view.size().width;
    row.addImage(alliancePicture::row, Rect{4, 3, width - 8, rowHeight - 6});
    const double y = rowHeight / 2;
    const PlanetInfo& here = playerData.planetInfo;
    // All three coordinates must match the current planet for the target to turn green.
    const bool isHere =
        deploy.endGalaxy == here.galaxy && deploy.endSystem == here.system && deploy.endPlanet == here.planet;
    DisplayUtil::addOneLine(
        row, deploy.targetName + " " + coordsText(deploy.endGalaxy, deploy.endSystem, deploy.endPlanet),
        {deployColumns[0].x, y}, isHere ? cellStyle.colored(hereColor) : cellStyle, deployColumns[0].width);
    DisplayUtil::addOneLine(
        row, deploy.fromUser + " " + coordsText(deploy.startGalaxy, deploy.startSystem, deploy.startPlanet),
        {deployColumns[1].x, y}, cellStyle, deployColumns[1].width);
    // The two cells are filled independently: a state without status or time leaves them blank,
    // but the row keeps its target, sender and both keys.
    const DeployCountdown countdown = deployCountdown(lang, deploy);
    if (countdown.status)
        DisplayUtil::addFittedText(row, *countdown.status, {deployColumns[2].x, y}, cellStyle,
                                   deployColumns[2].width);
    if (countdown.time)
        kit.countDowns.show(row, *countdown.time, {deployColumns[3].x, y}, CountDownStyle::ACS_DEPLOY_STYLE,
                            {.maxWidth = deployColumns[3].width});

    const double buttonsX = deployColumns[4].x;
    kit.button(row, fleetButton, {buttonsX - 26, y},
               [this, ships = deploy.FleetList] {
                   game.screens.fleetRouteView->showFleetListBtnCallback(ships, layer);
               })
        .setDraggableLayer(view);
    // Acts on the id and state that the row was drawn with. An id of 0 or a fleet already
    // returning makes the key do nothing; otherwise the order goes out after the player agrees.
    kit.button(row, backHomeButton, {buttonsX + 26, y},
               [this, id = deploy.id, state = deploy.state] {
                   if (id == 0 || state == FleetState::returning)
                       return;
                   kit.noticeView.ask(lang.sentence_sure_to_send_back,
                                      [this, id] { user.sendDeployFleetBack(id); });
               })
        .setDraggableLayer(view);
}

} // namespace vantrel
