/*
 * Draws the joint-attack side of the fleet page: the button on a route's row, the panel of one
 * attack's members and the list of invitations. A tap on a row's button sends a request through
 * `user` or first offers to create a joint attack, and the route is remembered so that the same
 * step can be repeated later. Both panels open over the page's `layer`, do nothing once that is
 * gone, and build their lists with the same table helpers. The name field sits in a holder of its
 * own, which other code hides while something else is shown over the panel.
 */
#include <algorithm>
#include <array>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/fleet/FleetRouteView.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

constexpr char activeAcsPicture[] = "res/ui/acs_btn_icon.png";
constexpr ButtonStyle iconButton{.size = {40, 40}};
constexpr ButtonStyle invitationsButton{"res/ui/invitations.png", {90, 32}, type::medium(17)};
constexpr Point invitationsCaptionOffset{58, 0};
constexpr TextStyle invitationsCaption = type::light(15, COLOR_LIGHT_BLUE, anchor::left);

// The table of both panels, from its left edge.
constexpr double tableInset = 8, tableWidth = 519;
// Centres of the columns, counted from the table's left edge. They lie 175 and 165 apart, so texts
// held to 160 cannot run into the next column.
constexpr double columnX[] = {100, 275, 440};
constexpr double columnWidth = 160;
// A row's strip is 44 high around 25, so it covers 3 to 47 of the pitch and leaves a gap of 3
// above it.
constexpr double headHeight = 34, rowHeight = 44, rowPitch = 47, rowMiddle = 25;
constexpr TextStyle headStyle = type::medium(16, COLOR_LIGHT_BLUE);
constexpr TextStyle cellStyle = type::light(18, COLOR_LIGHT_CYAN);
constexpr Color joinedColor{120, 226, 150};
constexpr ButtonStyle rowButton = button::amber.sized({110, 36}).labelled(type::medium(17));
constexpr ButtonStyle contentsButton = button::overview.sized({38, 38});
constexpr ButtonStyle buySlotButton = button::boost.sized({34, 34});

constexpr double slotLineHeight = 38, slotTextWidth = 400;
constexpr TextStyle slotStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr double inviteLineHeight = 50;
// From the middle of the invite line's left edge.
constexpr Point inviteLabelAt{16, 0}, inviteButtonAt{471, 0};
constexpr TextStyle inviteLabel = type::light(16, COLOR_LIGHT_BLUE, anchor::left);
constexpr double inviteLabelWidth = 112;
// The editable area lies 10 inside the box at either side and 4 at top and bottom. The box ends at
// 408, just short of the invite button, which starts at 416.
constexpr Rect nameBox{136, -19, 272, 38}, nameArea{146, -15, 252, 30};
constexpr double keyboardLift = -289;
/// For the two names together.
constexpr std::size_t mostNameBytes = 100;

/// Draws the column heads, and gives the list below them. `above` and `below` are left free in `area`.
ScrollView addTable(const Group& panel, Rect area, const std::array<std::string_view, 3>& heads,
                    double above = 0, double below = 0) {
    // With an area from 0 to 300, 36 kept free above and 50 below, the head covers 44 to 78 and
    // the list 78 to 248. The slot line and the invite line are placed by the same constants, so a
    // change to one height has to be checked against all three.
    const Rect head{area.x + tableInset, area.y + above + tableInset, tableWidth, headHeight};
    panel.addImage("res/ui/acs_detail_row_title_bg.png", head);
    for (std::size_t i = 0; i < heads.size(); ++i)
        addFittedText(panel, heads[i], {head.x + columnX[i], head.centre().y}, headStyle, columnWidth);
    return panel.addScrollView(
        {head.x, head.bottom(), tableWidth, area.bottom() - below - 2 - head.bottom()});
}

Group addRow(const ScrollView& list, std::string_view name, std::string_view detail, Color detailColor) {
    const Group row = list.addRow(rowPitch);
    row.addImage("res/ui/acs_detail_row_normal_bg.png", {0, rowMiddle}, Size{tableWidth, rowHeight},
                 anchor::left);
    addFittedText(row, name, {columnX[0], rowMiddle}, cellStyle, columnWidth);
    addFittedText(row, detail, {columnX[1], rowMiddle}, cellStyle.colored(detailColor), columnWidth);
    return row;
}

constexpr Point operationAt{columnX[2], rowMiddle};

} // namespace

// The picture tells whether the route already belongs to a joint attack. Only the buttons of
// routes that don't are kept in the table, as theirs are the only pictures that may still have to
// change.
void FleetRouteView::drawAcsButton(const Group& row, Point at, const FleetRoute& route) {
    const bool isJoint = route.acsID.value_or(0) != 0;
    const Button button =
        kit.pictureButton(row, isJoint ? activeAcsPicture : "res/ui/inactive_acs_btn_icon.png", iconButton,
                          at, [this, id = route.id] { acsBtnCallback(id); });
    button.setDraggableLayer(fleetRoutesList);
    if (!isJoint)
        fleetID2BtnTable[route.id] = button.hide(playerData.big_map_mode);
}

void FleetRouteView::markAcsCreated(Id fleetId) {
    // Taking the entry out of the table makes a second call for the same fleet do nothing, as does
    // a fleet whose row has no entry. The button itself stays on its row.
    if (const auto entry = fleetID2BtnTable.extract(fleetId))
        entry.mapped().replaceImg(activeAcsPicture);
}

// The order of the tests decides the request. On the big map, or when the route has gone from the
// player's list, the status is asked for as a normal player; after that the creator's request goes
// before the member's. Only a route that is neither created by the player nor joint gets the
// question whether to create an attack.
void FleetRouteView::acsBtnCallback(Id routeId) {
    currentRouteId = routeId;
    const auto route = std::ranges::find(playerData.routes, routeId, &FleetRoute::id);
    if (playerData.big_map_mode || route == playerData.routes.end())
        return user.getAcsInfoAsNormalPlayer(routeId);
    if (route->isCreator)
        return user.getAcsInfoAsCreator(routeId);
    if (route->acsID.value_or(0) != 0)
        return user.getAcsInfoAsNormalPlayer(routeId);
    kit.noticeView.show(lang.phrase_create_acs,
                        fillIn(lang.sentence_create_acs_on, route->targetName + " [" + route->end_pos + "]"),
                        NoticeStyle::STYLE_YESNO, [this, routeId] { user.createACS(routeId); });
}

// Goes through the same choice again, so a route that has become joint since the last tap now
// leads to its status and not to the question.
void FleetRouteView::reopenAcsPage() {
    if (currentRouteId)
        acsBtnCallback(*currentRouteId);
}

void FleetRouteView::showACSStatus(const AcsStatus& status, bool isCreator, std::optional<Id> fleetId) {
    if (!layer)
        return;
    const Group panel = kit.contentView.show(lang.phrase_acs_attack_fleets, layer);
    drawSlotLine(panel, status);

    // An invitation is sent for a fleet, so being the creator is not enough without a fleet id.
    // The same condition reserves the room below the list and draws the line in it.
    const bool invites = isCreator && fleetId;
    const ScrollView list =
        addTable(panel, kit.contentView.listArea(), {lang.word_player, lang.word_status, lang.word_operation},
                 slotLineHeight - 2, invites ? inviteLineHeight : 0);
    for (const AcsInvitedUser& member : status.invitedUsers) {
        if (member.status == 1) {
            // Only members who have joined get a button for their ships. The handler keeps its own
            // copy of the list, as `status` need not outlive this call.
            kit.button(addRow(list, member.username, lang.word_joined, joinedColor), contentsButton,
                       operationAt,
                       [this, ships = member.FleetList] { showFleetListBtnCallback(ships, layer); })
                .setDraggableLayer(list);
        } else if (member.status == 0) {
            addRow(list, member.username, lang.word_invited, COLOR_YELLOW);
        } else {
            addRow(list, member.username, lang.word_unknown, COLOR_CYAN);
        }
    }
    if (invites)
        drawInviteLine(panel, *fleetId);
}

void FleetRouteView::drawSlotLine(const Group& panel, const AcsStatus& status) {
    const Point at{contentCentre.x, kit.contentView.listArea().y + slotLineHeight / 2 + 4};
    const Text line =
        addFittedText(panel, shareText(lang, lang.word_slots, status.used_slots, status.total_slots), at,
                      slotStyle, slotTextWidth);
    if (playerData.big_map_mode)
        return;
    // Placed from the measured width of the text, so the button follows the line however long the
    // translated word or the numbers are.
    kit.button(panel, buySlotButton, at + Point{line.width() / 2 + buySlotButton.size.width - 4, 0},
               [this, acsID = status.acsID] {
                   playerNameHolder.setVisible(false);
                   currentACSID_ = acsID;
                   game.screens.usingItemView->show(UsingItemContext::ACS_SLOT);
               });
}

void FleetRouteView::drawInviteLine(const Group& panel, Id fleetId) {
    const Rect area = kit.contentView.listArea();
    const Group line = panel.addGroup({area.x, area.bottom() - inviteLineHeight / 2 - 1});
    addFittedText(line, lang.phrase_player_name, inviteLabelAt, inviteLabel, inviteLabelWidth);
    line.addImage("res/ui/alliance_search_textbox_bg.png", nameBox);
    // The holder contains the text field alone, so hiding it leaves the box, the label and the
    // button in place.
    playerNameHolder = line.addGroup();
    playerNameInput = kit.textField(playerNameHolder, nameArea, {.placeholder = lang.sentence_click_edit},
                                    keyboardLift, [this](InputPhase phase) { onNameInput(phase); });

    kit.button(line, rowButton, inviteButtonAt, lang.word_invite, [this, fleetId] {
        const std::string name = playerNameInput.text();
        if (name.empty() || !StringUtil::isValidNickname(name))
            return kit.toolsView.showToastMsg(lang.sentence_only_alphanum_nickname);
        user.acsInvite(fleetId, name);
    });
}

void FleetRouteView::onNameInput(InputPhase phase) {
    // The limit is in bytes and shared with the player's own name: a name of 12 bytes leaves 88.
    // Without the `min`, a name longer than 100 bytes would wrap the unsigned difference round to
    // a huge number.
    const std::size_t room = mostNameBytes - std::min(playerData.current_user_name.size(), mostNameBytes);
    // While typing, the text is only held to its length; its characters are judged when editing
    // ends, and an invalid text is then emptied. The invite button tests the name again by the
    // stricter-named nickname rule before it sends anything.
    if (phase == InputPhase::editing)
        keepWithin(playerNameInput, room);
    else if ((phase == InputPhase::ended || phase == InputPhase::submitted) &&
             !StringUtil::isValidString(playerNameInput.text()))
        playerNameInput.setText("");
}

void FleetRouteView::showAcsInvitationsBtn(Point at) {
    kit.button(layer, invitationsButton, at, "ACS", [this] {
        // Set before the request goes out, and cleared when the list is shown or the view is
        // reset.
        awaitsInvitations = true;
        user.getAcsInvitations();
    });
    layer.addText(lang.phrase_acs_invitations, at + invitationsCaptionOffset, invitationsCaption);
}

void FleetRouteView::showAcsInvitationsList() {
    // Cleared even if the page has been closed meanwhile, so the flag does not outlast the answer.
    awaitsInvitations = false;
    if (!layer)
        return;
    const Group panel = kit.contentView.show(lang.phrase_acs_invitations, layer);
    const Rect area = kit.contentView.listArea();
    if (playerData.acsInvitations.empty()) {
        addFittedText(panel, lang.sentence_no_receive_invitations, area.centre(), cellStyle, tableWidth);
        return;
    }
    const ScrollView list = addTable(panel, area, {lang.word_leader, lang.word_target, lang.word_operation});
    for (const AcsInvitation& invitation : playerData.acsInvitations) {
        const Group row =
            addRow(list, invitation.creator,
                   coordsText(invitation.galaxy, invitation.system, invitation.planet), COLOR_LIGHT_BLUE);
        kit.button(row, rowButton, operationAt, lang.word_join,
                   [this, invitation] { joinAttack(kit, invitation); })
            .setDraggableLayer(list);
    }
}

} // namespace vantrel
