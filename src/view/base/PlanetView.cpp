/*
 * Lists the player's planets and their moons and starts travel from them. show builds the panel,
 * drawList adds a row for each planet with its moon part one screen width to the right, and
 * showColumn shifts the shared columns group to bring either side into view. The row buttons lead
 * to sendFleet, enterButtonCallback or the operations popup. The buttons hold copies of their
 * planet, so they do not depend on the records in playerData staying in place. keepAlive decides
 * whether destroy may take the list away.
 */
#include "view/base/PlanetView.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "util/SystemInfo.h"
#include "view/kit/Missions.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr double titleX = 290, switchX = 590, infoX = 755;
constexpr ButtonStyle moonSwitch{.size = {210, 36}, .soundType = SoundName::switchTabSound};
constexpr ButtonStyle infoButton{"res/ui/resource_building_info.png", {60, 34}};
constexpr Millis slideTime = 300;

constexpr double listMargin = 8, rowHeight = 118;
constexpr Rect rowArea{15, 4, 750, 110};
constexpr Point pictureAt{80, 59};
constexpr Size planetSize{96, 96}, moonSize{80, 80};
constexpr double textX = 144, nameWidth = 190;
constexpr TextStyle nameStyle = type::medium(22, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle detailStyle = type::light(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr ButtonStyle operationsIcon{
    .picture = "res/ui/planet_operation_icon.png", .size = {36, 36}, .soundType = SoundName::logoutSound};
constexpr double iconGap = 42;
constexpr ButtonStyle actionButton{"res/ui/listview_build.png", {104, 42}, type::medium(16)};

// Button centres run leftwards 110 apart: 699, 589, 479, 369. At a width of 104 that leaves gaps
// of 6.
constexpr Point actionAt(int place) {
    return {699 - 110 * place, 59};
}

constexpr int enterPlace = 0, deployPlace = 1, teleportPlace = 2;
// On a moon row the teleport button takes place 2, which pushes transport one place further left.
constexpr int planetTransportPlace = 2, moonTransportPlace = 3;

constexpr std::pair<std::string_view, const char*> switchSuffixes[] = {
    {LangType::zhCN, "_zhCN"}, {LangType::zhTW, "_zhTW"}, {LangType::deDE, "_deDE"},
    {LangType::ruRU, "_ruRU"}, {LangType::frFR, "_frFR"},
};

// Languages without an entry in switchSuffixes get the plain picture. For zhCN and moons the path
// is "res/ui/switch_moons_high_light_zhCN.png".
std::string switchPicture(const Kit& kit, bool moons) {
    std::string path = moons ? "res/ui/switch_moons_high_light" : "res/ui/switch_planets_high_light";
    for (const auto& [code, suffix] : switchSuffixes)
        if (kit.languageIs(code))
            path += suffix;
    return path + ".png";
}

} // namespace

void PlanetView::show(bool fromWarpGate) {
    layer.remove();
    keepAlive = true;
    // Must be set before drawList, because the enter buttons take their enabled state from it.
    isLaunchFromWarpGate = fromWarpGate;

    const Panel panel = kit.loadUnchangeablePart(
        parent, {.title = lang.phrase_my_planets, .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE});
    layer = panel.layer;
    panel.title.setX(titleX);
    moonSwitchBtn = kit.pictureButton(layer, switchPicture(kit, false), moonSwitch, {switchX, panel.headY},
                                      [this] { showColumn(!showingMoon, slideTime); });
    kit.button(layer, infoButton, {infoX, panel.headY}, [this] { game.screens.infoView->showPlanetIntro(); });

    drawList({panel.body.x, panel.body.y + listMargin, panel.body.width, panel.body.height - 2 * listMargin});
    // Comes last, as it needs both the switch button and the columns. A time of 0 puts the column
    // in place without a slide. The moons come up first for the warp gate or when the player is on
    // a moon.
    showColumn(fromWarpGate || playerData.planetInfo.planet_type == IS_A_MOON, 0);
}

// Does nothing while the list is closed, so a change of data cannot open it.
void PlanetView::refresh() {
    if (isShowing())
        show();
}

// After show this has no effect until sendFleet or enterButtonCallback clears keepAlive.
// closeButtonCallback removes the layer regardless.
void PlanetView::destroy() {
    if (!keepAlive)
        layer.remove();
}

void PlanetView::drawList(Rect area) {
    // The rows attach their buttons to planetListview, so it has to be there before the first row
    // is drawn.
    planetListview = layer.addScrollView(area);
    columns = planetListview.content().addGroup();
    double y = 0;
    for (const OwnPlanet& planet : playerData.my_planets) {
        // Moons are entries of my_planets too. They are drawn beside their planet and take no row
        // of their own, so y grows by planets alone: three planets make an extent of 354.
        if (planet.isMoon())
            continue;
        const OwnPlanet* moon = planet.moon ? playerData.findOwnPlanet(*planet.moon) : nullptr;
        drawPlanetPart(columns.addGroup({0, y}), planet, moon);
        drawMoonPart(columns.addGroup({contentSize.width, y}), planet, moon);
        y += rowHeight;
    }
    planetListview.setContentExtent(y);
}

void PlanetView::drawPlanetPart(const Group& part, const OwnPlanet& planet, const OwnPlanet* moon) {
    part.addImage("res/ui/listview_row_bg.png", rowArea);
    part.addImage(planetPicture(planet.planet), pictureAt, planetSize);
    const Text name = DisplayUtil::addFittedText(part, planet.name, {textX, 42}, nameStyle, nameWidth);
    part.addText(coordsText(planet.galaxy, planet.system, planet.planet), {textX, 78}, detailStyle);
    if (isCurrent(planet))
        name.setColor(COLOR_YELLOW);

    // The icon follows the drawn width of the name, 28 beyond its end. For a name 190 wide it
    // stands at 362 and the boost icon at 404, still clear of the transport button, whose box
    // begins at 427.
    const Point iconAt = name.position() + Point{name.width() + iconGap - 14, 0};
    kit.button(part, operationsIcon, iconAt, [this, planet] { planetOperationBtnCallback(planet); })
        .setEnabled(!isCurrent(planet) && !(moon && isCurrent(*moon)))
        .setDraggableLayer(planetListview);
    // Boosting the creation of a moon is offered just where one can still appear: at the current
    // planet while it has none.
    if (isCurrent(planet) && !moon) {
        const ButtonStyle boost = button::boostLit(playerData.isMoonCreateBuffed());
        kit.button(part, boost.sized(operationsIcon.size), iconAt + Point{iconGap, 0},
                   [this] { game.screens.usingItemView->show(UsingItemContext::BOOST_MOON_CREATE); })
            .setDraggableLayer(planetListview);
    }

    drawTravelButtons(part, planet, planetTransportPlace);
    const auto button = [&part](int place) {
        // The arrow's box is given in content coordinates, while actionAt counts within the row,
        // so the row's own offset has to be added.
        return ArrowTarget{.box = Rect::around(part.localToContent(actionAt(place)), actionButton.size)};
    };
    pointAtMission(kit, part, HintKey::TUTORIAL_15_TRANSPORT_HINT, button(planetTransportPlace),
                   UnitID::mission::TRANSPORT);
    pointAtMission(kit, part, HintKey::TUTORIAL_16_DEPLOY_HINT, button(deployPlace), UnitID::mission::DEPLOY);
}

void PlanetView::drawMoonPart(const Group& part, const OwnPlanet& planet, const OwnPlanet* moon) {
    const std::string coords = coordsText(planet.galaxy, planet.system, planet.planet);
    part.addImage("res/ui/listview_row_bg.png", rowArea);
    // The row is kept, with a faint picture, so that both columns stay level. It returns early
    // because there is no target for the buttons.
    if (!moon) {
        part.addImage("res/ui/planet_moon.png", pictureAt, moonSize).setAlpha(0.12);
        DisplayUtil::addFittedText(part, lang.sentence_no_moon, {textX, 42}, nameStyle.colored(COLOR_CYAN),
                                   600);
        part.addText(coords, {textX, 78}, detailStyle);
        return;
    }
    // The room for text ends 6 before the transport button: 369 - 52 - 144 - 6 = 167.
    const double width = actionAt(moonTransportPlace).x - actionButton.size.width / 2 - textX - 6;
    part.addImage("res/ui/planet_moon.png", pictureAt, moonSize);
    DisplayUtil::addFittedText(part, moon->name, {textX, 32},
                               isCurrent(*moon) ? nameStyle.colored(COLOR_YELLOW) : nameStyle, width);
    DisplayUtil::addFittedText(part, planet.name + lang.phrase_s_moon, {textX, 62}, detailStyle.sized(15),
                               width);
    part.addText(coords, {textX, 86}, detailStyle);

    drawTravelButtons(part, *moon, moonTransportPlace);
    rowButton(part, teleportPlace, lang.word_teleport,
              [this, target = *moon] { sendFleet(UnitID::mission::TELEPORT, target); })
        .setEnabled(playerData.planetInfo.planet_type == IS_A_MOON && !isCurrent(*moon) &&
                    playerData.isTeleportAvailable());
}

Button PlanetView::rowButton(const Group& part, int place, const std::string& label, Action action) {
    return kit.button(part, actionButton, actionAt(place), label, std::move(action))
        .setDraggableLayer(planetListview);
}

void PlanetView::drawTravelButtons(const Group& part, const OwnPlanet& target, int transportPlace) {
    rowButton(part, transportPlace, lang.word_transport, [this, target] {
        sendFleet(UnitID::mission::TRANSPORT, target);
    }).setEnabled(!isCurrent(target));
    rowButton(part, deployPlace, lang.word_deploy, [this, target] {
        sendFleet(UnitID::mission::DEPLOY, target);
    }).setEnabled(!isCurrent(target));
    // Enter stays enabled for the current planet, where it merely closes the list. It is disabled
    // when the warp gate opened the list to pick a target.
    rowButton(part, enterPlace, lang.word_enter, [this, target] {
        enterButtonCallback(target);
    }).setEnabled(!isLaunchFromWarpGate);
}

void PlanetView::showColumn(bool moons, Millis time) {
    showingMoon = moons;
    moonSwitchBtn.replaceImg(switchPicture(kit, moons));
    // The moon parts sit at x contentSize.width, so shifting the group by minus that width brings
    // them to 0.
    const double x = moons ? -contentSize.width : 0;
    // Stops a slide still under way, which would otherwise go on moving the group against the new
    // one.
    columns.cancelAnimations();
    if (time > 0)
        columns.animate({.time = time, .easing = Easing::inOutExpo, .x = x});
    else
        columns.setX(x);
}

bool PlanetView::isCurrent(const OwnPlanet& planet) const {
    return planet.id == playerData.planetInfo.id;
}

void PlanetView::sendFleet(int mission, const OwnPlanet& target) {
    keepAlive = false;
    // The gate may have become unavailable since the row was drawn, so the button's enabled state
    // is not enough.
    if (mission == UnitID::mission::TELEPORT && !playerData.isTeleportAvailable())
        return kit.noticeView.tell(lang.sentence_gate_no_ready_target);
    if (!checkNeeds(kit, {MissionNeed::shipyard}))
        return;
    // The list stays beneath the wizard, and would ask for a second fleet once the first has left.
    kit.hintView.hide(HintKey::TUTORIAL_16_DEPLOY_HINT);
    // The mission goes in before the wizard is shown. The planet type is part of it because a moon
    // shares its planet's three coordinates.
    game.screens.fleetView->setMissionInfo(
        {mission, target.galaxy, target.system, target.planet, target.planet_type});
    game.screens.fleetView->show();
}

// The current planet needs no request, so the list just closes. For another one the list stays up
// under the waiting cursor, and with keepAlive cleared a later destroy can remove it.
void PlanetView::enterButtonCallback(const OwnPlanet& target) {
    keepAlive = false;
    if (isCurrent(target))
        return closeButtonCallback();
    playerData.showWaitingCursor();
    user.enterPlanet(target.id);
}

} // namespace vantrel
