/*
 * Draws the page of the player's flights, with a row for each route and a line of used and total
 * fleet slots. `show` builds the lasting layers once, and `refresh` empties and refills them from
 * the player data, so it can run whenever that data changes. A row's time left decides more than
 * its countdown: without any, the row reads as locked and cannot be recalled or turned into a
 * joint attack. The buttons hand over to the popup of ships, to the question before a recall, or
 * to the joint-attack part of the class. `layer` is also the sign that the page is open.
 */
#include "view/fleet/FleetRouteView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"
#include "view/kit/Places.h"
#include "view/kit/ShipList.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

constexpr double listX = 25, listTop = 10, listFoot = 36;
constexpr Point invitationsOffset{60, 24};
constexpr double invitationsRoom = 34;
constexpr Point emptyDecoAt{400, 160};
constexpr Size emptyDecoSize{116, 116};
constexpr double emptyTextWidth = 700;
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_CYAN);
constexpr Size slotIconSize{26, 26};
constexpr TextStyle slotStyle = type::medium(16, COLOR_LIGHT_CYAN);
constexpr int fleetSlotBuff = 16, buffSlots = 2;

// From a row's top-left corner.
constexpr Rect rowArea{0, 0, 750, 106};
constexpr double rowPitch = 110;
constexpr Point missionIconAt{29, 28}, missionAt{375, 15}, timeAt{375, 81};
constexpr Point contentsAt{721, 28}, acsAt{29, 78}, recallAt{691, 82};
constexpr Size missionIconSize{44, 44}, bodySize{58, 58}, fleetIconSize{36, 36};
constexpr double nameY = 23, coordsY = 46, endWidth = 130, middleWidth = 220, timeWidth = 380;
// The track lies 99 to either side of the row's middle at 375. The names at both ends are held to
// 130, so they stop at 254 and 496 and stay clear of it.
constexpr double trackStart = 276, trackEnd = 474, trackY = 45;
constexpr Color trackColor = COLOR_CYAN.withAlpha(150);
constexpr Millis slideTime = 4000;
constexpr TextStyle nameStyle = type::medium(17);
constexpr TextStyle coordsStyle = type::light(15, COLOR_LIGHT_BLUE);
constexpr TextStyle missionStyle = type::medium(16, COLOR_YELLOW);
constexpr TextStyle lockedStyle = type::medium(28, COLOR_ORANGE);
constexpr ButtonStyle recallButton{"res/ui/cancel_fleet_button.png", {100, 36}, type::medium(17)};

/// How one end of a flight is laid out.
struct End {
    Point bodyAt;
    double textX;
    Anchor anchor;
};

// The target end mirrors the start across the row's width of 750: 750 - 88 = 662 and 750 - 124 =
// 626. A change to one side needs the same change on the other.
constexpr End startEnd{{88, 35}, 124, anchor::left}, targetEnd{{662, 35}, 626, anchor::right};

/// What lies past the last planet of a system on the classic map.
constexpr const char* outlyingPictures[] = {"res/ui/solar_system/secret_area2.png",
                                            "res/ui/solar_system/pirate.png", "res/ui/solar_system/npc1.png"};

// The popup of a fleet's ships.
constexpr Rect detailFrame{104, 23, 592, 408}, detailList{132, 114, 536, 288};
constexpr double detailTitleShare = 0.126, detailCloseX = 166, detailTitleWidth = 380;
constexpr TextStyle detailTitle = type::medium(22, COLOR_LIGHT_BLUE);

/// A route does not say what kind of body its ends are, but the player's own moons are known by name.
std::string bodyPicture(const PlayerData& playerData, const std::string& name, int position) {
    const bool isOwnMoon = std::ranges::any_of(playerData.my_planets, [&](const OwnPlanet& own) {
        return own.isMoon() && own.name == name && own.planet == position;
    });
    if (isOwnMoon)
        return "res/ui/planet_moon.png";
    // With 15 planets to a system, position 16 gives 1 and takes the first picture, position 18
    // the third, and 19 falls back to the ordinary planet picture. On the big map the outlying
    // pictures are never used.
    const std::int64_t beyond = std::int64_t{position} - playerData.planetInfo.planet_max;
    const bool isOutlying = !playerData.big_map_mode && beyond >= 1 && beyond <= std::ssize(outlyingPictures);
    return isOutlying ? outlyingPictures[beyond - 1] : planetPicture(position);
}

void drawEnd(const Group& row, const End& end, const std::string& picture, const std::string& name,
             const std::string& coords) {
    row.addImage(picture, end.bodyAt, bodySize);
    addFittedText(row, name, {end.textX, nameY}, nameStyle.anchored(end.anchor), endWidth);
    addFittedText(row, "[ " + coords + " ]", {end.textX, coordsY}, coordsStyle.anchored(end.anchor),
                  endWidth);
}

void startFleetIconTrans(const Group& row, int state) {
    row.addLine({{trackStart, trackY}, {trackEnd, trackY}}, trackColor, 2);
    for (const double x : {trackStart, trackEnd})
        row.addCircle({x, trackY}, 4, COLOR_CYAN);

    const Image icon = row.addImage("res/ui/fleet_icon.png", {trackEnd, trackY}, fleetIconSize);
    const bool backward = state == FleetState::returning;
    // A fleet in any other state, such as one that is staying, keeps its icon at rest at the
    // target's end.
    if (!backward && state != FleetState::outbound)
        return;
    icon.setRotation(backward ? 180 : 0);
    // Each pass cancels what is left of the last one before it jumps back, since a running
    // animation could otherwise go on moving the icon from its new place.
    const auto slide = [icon, backward] {
        icon.cancelAnimations();
        icon.setX(backward ? trackEnd : trackStart);
        icon.animate({.time = slideTime, .x = backward ? trackStart : trackEnd});
    };
    slide();
    // The timer has the length of the animation, so a new pass starts as the icon arrives. The
    // movement shows direction only: it takes 4 seconds whatever the length of the flight.
    row.every(slideTime, slide);
}

// A staying fleet counts down to its return, like one on its way back. Any state not named here
// gives 0, which makes the row a locked one.
Seconds timeLeft(const FleetRoute& route) {
    switch (route.state) {
    case FleetState::outbound: return route.reachtime;
    case FleetState::returning:
    case FleetState::staying: return route.backtime;
    default: return 0;
    }
}

} // namespace

void FleetRouteView::show() {
    layer.remove();
    const Panel panel = kit.loadUnchangeablePart(parent, {.title = lang.word_fleets,
                                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                                          .topBar = "res/ui/fleet_route_top.png"});
    layer = panel.layer;
    const Rect body = panel.body;
    const bool offersAcs = playerData.acsSign == 1;
    // The list starts 34 lower when the invitations button is offered. Its height is worked out
    // from the same `top`, so its foot stays 36 above the bottom of the body, where the slot line
    // goes.
    const double top = body.y + listTop + (offersAcs ? invitationsRoom : 0);

    // These stay and are refilled, so a refresh keeps the scrolling and lies under any open panel.
    noFleetLayer = layer.addGroup();
    fleetRoutesList = layer.addScrollView({listX, top, rowArea.width, body.bottom() - listFoot - top});
    fleetSlotLayer = layer.addGroup({contentCentre.x, body.bottom() - listFoot / 2 - 2});
    if (offersAcs)
        showAcsInvitationsBtn(body.origin() + invitationsOffset);
    refresh();
}

// Does nothing while the page is closed, so callers need not know whether it is open.
void FleetRouteView::refresh() {
    if (!layer)
        return;
    showFleetRoutesList();
    showAvailableFleetSlot();
}

// Forgets what belongs to the last session of requests only; the drawn page is left as it is.
void FleetRouteView::reset() {
    currentRouteId.reset();
    currentACSID_.reset();
    awaitsInvitations = false;
}

void FleetRouteView::showFleetRoutesList() {
    fleetRoutesList.clear();
    // The table refers to buttons of the rows just cleared, so it has to be emptied with them.
    // Drawing the rows fills it again.
    fleetID2BtnTable.clear();
    noFleetLayer.clear();
    if (playerData.routes.empty()) {
        noFleetLayer.addImage("res/ui/send_fleet_deco_bg.png", emptyDecoAt, emptyDecoSize);
        addFittedText(noFleetLayer, lang.sentence_no_fleet_current, contentCentre, emptyStyle,
                      emptyTextWidth);
    }
    for (const FleetRoute& route : playerData.routes)
        drawRow(route);
}

void FleetRouteView::drawRow(const FleetRoute& route) {
    const Group row = fleetRoutesList.addRow(rowPitch);
    row.addImage("res/ui/fleet_route_row_bg.png", rowArea);
    drawEnd(row, startEnd, bodyPicture(playerData, route.fromName, route.startPlanet), route.fromName,
            route.start_pos);
    drawEnd(row, targetEnd, bodyPicture(playerData, route.targetName, route.endPlanet), route.targetName,
            route.end_pos);
    // A mission without a picture gives an empty path, and the row then shows the mission's name
    // alone.
    if (const std::string icon = g_missionIconSrc(route.mission); !icon.empty())
        row.addImage(icon, missionIconAt, missionIconSize);
    addFittedText(row, lang.MissionName(route.mission), missionAt, missionStyle, middleWidth);
    startFleetIconTrans(row, route.state);

    const Seconds time = timeLeft(route);
    if (time > 0)
        kit.countDowns.show(row, time, timeAt, CountDownStyle::FLEET_ROUTE_STYLE, {.maxWidth = timeWidth});
    else
        row.addText("LOCKED", timeAt, lockedStyle);
    drawRowButtons(row, route, time <= 0);
}

void FleetRouteView::drawRowButtons(const Group& row, const FleetRoute& route, bool isLocked) {
    using namespace UnitID::mission;
    // The ships are copied into the handler, which may run after the route list has been replaced.
    kit.button(row, button::overview, contentsAt,
               [this, ships = route.fleetList] { showFleetListBtnCallback(ships, layer); })
        .setDraggableLayer(fleetRoutesList);
    kit.button(row, recallButton, recallAt, lang.word_cancel,
               [this, id = route.id] { cancelFleetButtonCallback(id); })
        .setDraggableLayer(fleetRoutesList)
        .setEnabled(!isLocked && route.state != FleetState::returning && route.mission != IPM);

    // Positions past the system's last planet are left out, so an attack on an outlying target
    // gets no button. The fleet must also still be outbound, as a joint attack is offered only
    // before arrival.
    const bool attacksPlayer = (route.mission == ATTACK || route.mission == ACS) &&
                               route.endPlanet <= playerData.planetInfo.planet_max;
    if (attacksPlayer && !isLocked && route.state == FleetState::outbound)
        drawAcsButton(row, acsAt, route);
}

// One slot is always there, and each two full levels of the technology add one: level 5 gives 5 /
// 2 + 1 = 3, or 5 with the buff. Without a record of the technology the level counts as 0.
void FleetRouteView::showAvailableFleetSlot() {
    const UnitRecord* computers = playerData.getItemInfo(UnitID::COMPUTER_TECH);
    const int total =
        (computers ? computers->level / 2 : 0) + 1 + (playerData.hasBuff(fleetSlotBuff) ? buffSlots : 0);
    fleetSlotLayer.clear();
    const Text line = fleetSlotLayer.addText(
        labelled(lang, lang.word_fleets,
                 "[ " + std::to_string(playerData.routes.size()) + "/" + std::to_string(total) + " ] "),
        {slotIconSize.width / 2, 0}, slotStyle);
    // The text is shifted right by half the icon, and the icon then goes to its left. For a text
    // 100 wide, the text covers -37 to 63 and the icon -69 to -43, so a gap of 6 remains and the
    // pair stays about centred.
    fleetSlotLayer.addImage("res/ui/fleet_slot_icon.png", {-line.width() / 2 - 6, 0}, slotIconSize);
}

void FleetRouteView::cancelFleetButtonCallback(Id routeId) {
    kit.noticeView.ask(lang.sentence_sure_cancel_fleet, [this, routeId] { user.callFleetBack(routeId); });
}

// Serves the route rows and the members of a joint attack alike. The name field is hidden while
// the popup is up and shown again by its close button; an earlier popup is removed first, so there
// is at most one.
void FleetRouteView::showFleetListBtnCallback(const UnitCounts& ships, const Group& host) {
    playerNameHolder.setVisible(false);
    fleetDetailLayer.remove();
    const Group popup = fleetDetailLayer = kit.modalLayer(host);

    const Rect frame = systemInfo.stretched(detailFrame);
    const double headY = frame.y + frame.height * detailTitleShare;
    addGlass(popup, picture::dialogFrame, frame);
    addFittedText(popup, lang.phrase_fleet_detail, {contentCentre.x, headY}, detailTitle, detailTitleWidth);
    kit.button(popup, button::smallClose, {detailCloseX, headY}, [this] {
        fleetDetailLayer.remove();
        playerNameHolder.setVisible(true);
    });

    // The frame's title band grows with it.
    const double stretch = frame.height / detailFrame.height;
    // Offsets inside the frame are scaled by the same factor as its height. If the frame grows
    // from 408 to 510, the factor is 1.25: the list starts 113.75 below the frame's top instead of
    // 91, and is 360 high instead of 288.
    const Rect area{detailList.x, frame.y + (detailList.y - detailFrame.y) * stretch, detailList.width,
                    detailList.height * stretch};
    popup.addImage("res/ui/resource_overview_list_bg.png", area);
    addShipList(game, popup, area, ships, COLOR_YELLOW);
}

} // namespace vantrel
