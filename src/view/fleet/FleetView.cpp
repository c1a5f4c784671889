/*
 * Leads one fleet from the choice of ships to its departure. setMissionInfo stores the target in
 * missionInfo, which the mission page reads by reference, and start checks the mission's rules
 * before show opens the wizard. In MODE_SEND the ship page sends directly; otherwise nextStep
 * copies the chosen counts and requests a preview, from which showNextStepPage draws the mission
 * page. Sending from there passes through isFlyTimeOverPirateCD and sendFleet. sendFleetSuccess
 * and sendFleetFail both close the wizard and reload the galaxy system.
 */
#include "view/fleet/FleetView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IGalaxyView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Missions.h"

namespace vantrel {
using namespace UnitID;
using namespace UnitID::mission;

// Both pages share one adjustBar, and nextPage keeps a reference to missionInfo. The header
// declares these two before the pages, so they are built first and destroyed last.
FleetView::FleetView(Kit& kit)
    : Screen(kit), adjustBar(kit), shipPage(kit, adjustBar), nextPage(kit, adjustBar, missionInfo) {}

void FleetView::setMissionInfo(const MissionTarget& target) {
    // An ACS target with an absent or zero acsID starts a new gathering: it is stored as ATTACK
    // with gather set. ACS therefore stays in missionInfo only when an existing one is joined, say
    // with acsID 7.
    const bool joins = target.mission == ACS && target.acsID.value_or(0) != 0;
    const bool gathers = target.mission == ACS && !joins;
    missionInfo = {.mission = gathers ? ATTACK : target.mission,
                   .acsID = joins ? target.acsID : std::nullopt,
                   .gather = gathers,
                   .galaxy = target.galaxy,
                   .system = target.system,
                   .planet = target.planet,
                   .type = target.type,
                   .last_refresh_time = target.last_refresh_time,
                   .targlv = target.targlv};
    targetHasMoon = target.hasMoon;
}

void FleetView::start(FleetMode mode) {
    if (isEnoughShipExist())
        show(mode);
}

bool FleetView::isEnoughShipExist() {
    const std::string refusal = startRefusal();
    if (!refusal.empty())
        kit.noticeView.tell(refusal);
    return refusal.empty();
}

std::string FleetView::startRefusal() const {
    const int mission = missionInfo.mission;
    const bool atFortress = missionInfo.planet == 0 &&
                            SystemCoord{missionInfo.galaxy, missionInfo.system} == playerData.fortressPos;
    const bool hasAlliance = playerData.alliance_info && !playerData.alliance_info->name.empty();

    if (!hasShipyard(playerData))
        return lang.sentence_build_shipyard_first;
    // A gathering is stored as ATTACK, so this rule covers it too.
    if (mission == ATTACK && atFortress && !hasAlliance)
        return lang.sentence_join_alliance_first;
    if (mission == SPY && !hasShip(playerData, SPY_PROBE))
        return lang.sentence_build_probe_first;
    if (mission == COLONIZE && !hasShip(playerData, COLONY_SHIP))
        return lang.sentence_build_colony_first;
    if (mission == COLONIZE && !mayColonize(playerData))
        return lang.sentence_need_upgrade_expedition;
    return "";
}

std::string FleetView::selectionRefusal() const {
    const int mission = missionInfo.mission;
    if (shipPage.troopNum() == 0)
        return lang.sentence_no_ship_selected;
    if (mission == SPY && shipPage.chosen(SPY_PROBE) == 0)
        return lang.sentence_atleast_onespy;
    // The fleet must be probes alone: 5 probes of 5 ships pass, 5 probes of 6 ships do not.
    if (mission == SPY && shipPage.chosen(SPY_PROBE) != shipPage.troopNum())
        return lang.sentence_only_probe_can_do;
    if (mission == COLONIZE && shipPage.chosen(COLONY_SHIP) == 0)
        return lang.sentence_atleast_onecolony;
    if (mission == COLONIZE && !mayColonize(playerData))
        return lang.sentence_need_upgrade_expedition;
    if (mission == RECYCLE && shipPage.chosen(RECYCLER_SHIP) == 0)
        return lang.sentence_atleast_onerecycle;
    if (mission == EXPLORE && !mayExplore(playerData))
        return lang.sentence_need_exped_to_mission;
    return "";
}

bool FleetView::isFleetSizeMode() const {
    const int mission = missionInfo.mission;
    return playerData.flagship_mode && (mission == ATTACK || mission == ACS || mission == ALLIANCE_DEPLOY);
}

bool FleetView::hasFlagship() const {
    // A flagship counts as available when its status is 0.
    return isFleetSizeMode() &&
           std::ranges::count(playerData.flagships.available, 0, &FlagshipRecord::status) > 0;
}

void FleetView::show(FleetMode mode) {
    // Closing first also drops the speed, stay and cargo left on the mission page by an earlier
    // run.
    destroy();
    layer = kit.modalLayer(parent);
    current_mode = mode;
    hasFlagship() ? showFlagshipOption() : fillContent(0);
}

// A flagship of 0 means that none flies along. The id goes into the request and also decides the
// size limit below.
void FleetView::fillContent(Id flagship) {
    missionInfo.flagship = flagship;
    const bool fightsAtOnce = current_mode == FleetMode::MODE_SEND;
    ShipPageOptions options{
        .actionLabel = fightsAtOnce ? lang.word_send : lang.phrase_next_step,
        .onAction = [this, fightsAtOnce] { fightsAtOnce ? sendSandBoxFleet() : showMoonOption(); },
        .onBack = [this] { backStep(); },
        .moveCost = fightsAtOnce ? playerData.pirate.cost_mv : 1};
    if (isFleetSizeMode()) {
        const PlanetInfo& planet = playerData.planetInfo;
        // With 100 from the shipyard and 50 from the flagship the limit is 150, or 100 when no
        // flagship was taken.
        options.MaxFleetSize = planet.shipyard_fleetsize + (flagship != 0 ? planet.fs_fleetsize : 0);
    }
    shipPage.show(layer, std::move(options));
}

void FleetView::backStep() {
    hasFlagship() ? showFlagshipOption() : destroy();
}

void FleetView::nextStep() {
    // The counts are copied before the check, as both the request and the mission page's ship
    // strip read missionInfo.ships.
    missionInfo.ships = shipPage.counts();
    if (const std::string refusal = selectionRefusal(); !refusal.empty())
        return kit.noticeView.tell(refusal);
    if (missionInfo.mission != TELEPORT)
        return requestPreview();
    // A teleport asks for no preview. The old one is replaced by a blank one, so that the page
    // shows no figures of an earlier flight.
    playerData.missionInfo = {.token = ""};
    showNextStepPage();
}

void FleetView::sendSandBoxFleet() {
    missionInfo.ships = shipPage.counts();
    if (shipPage.troopNum() == 0)
        return kit.noticeView.tell(lang.sentence_no_ship_select);
    kit.noticeView.ask(lang.sentence_confirm_send, [this] {
        playerData.showWaitingCursor();
        user.sendSandBoxFleet(missionInfo);
    });
}

void FleetView::requestPreview() {
    // Before the mission page has been used the speed is at its default, 100%, which gives step
    // 10.
    missionInfo.speed = nextPage.speedStep();
    user.do_fleetMission_step1(missionInfo);
}

void FleetView::showNextStepPage() {
    // A preview can arrive after the wizard was closed; without a layer there is nothing to draw
    // on.
    if (layer)
        nextPage.show(
            layer, [this] { requestPreview(); }, [this] { isFlyTimeOverPirateCD(); });
}

void FleetView::refreshAfterUserItem() {
    if (nextPage.isShown() && missionInfo.mission != TELEPORT)
        requestPreview();
}

void FleetView::isFlyTimeOverPirateCD() {
    const MissionPreview& preview = playerData.missionInfo;
    // The question comes only when the flight lasts longer than the time left: with 600 left, a
    // duration of 600 sends at once and 601 asks.
    if (!preview.pirate_refresh_cd || preview.duration <= *preview.pirate_refresh_cd)
        return sendFleet();
    kit.noticeView.ask(
        "According to intelligence, the  military force of pirate on that planet is likely to change after " +
            stringUtil.formatTime(*preview.pirate_refresh_cd) + ", do you want to send the fleet anyway?",
        [this] { sendFleet(); });
}

void FleetView::sendFleet() {
    if (missionInfo.mission == TELEPORT) {
        playerData.showWaitingCursor();
        return user.do_teleportMisson(missionInfo);
    }
    const MissionPreview& preview = playerData.missionInfo;
    // The token is taken from the latest preview at the moment of sending, since each change of
    // speed requests another one.
    missionInfo.token = preview.token;
    missionInfo.speed = nextPage.speedStep();
    missionInfo.metal = nextPage.load(METAL);
    missionInfo.crystal = nextPage.load(CRY);
    missionInfo.deuterium = nextPage.load(DEU);
    missionInfo.staytime = nextPage.stay();

    // A fleet that cannot hold its own fuel is refused here, before the waiting cursor comes up,
    // and the page stays open for another choice.
    if (preview.fleetroom < preview.consumption)
        return playerData.showNotice(lang.word_sorry, lang.sentence_no_storage);
    if (missionInfo.mission == TRANSPORT && nextPage.room_used() == 0)
        return playerData.showNotice(lang.word_sorry, lang.sentence_no_goods_trans);
    playerData.showWaitingCursor();
    user.do_fleetMission_step3(missionInfo);
}

void FleetView::sendFleetSuccess() {
    deductSentFleet();
    if (missionInfo.mission == TELEPORT)
        kit.noticeView.tell(lang.phase_teleport_done);
    destroy();
    game.screens.galaxyView->reloadSystem();
}

/// Keeps the planet in step with the server until the next refresh.
void FleetView::deductSentFleet() {
    for (const auto& [id, count] : missionInfo.ships) {
        // A count above what is left leaves 0, never a negative number.
        if (UnitRecord* ship = playerData.getItemInfo(id))
            ship->available = std::max<std::int64_t>(ship->available - count, 0);
    }
    PlanetInfo& planet = playerData.planetInfo;
    planet.metal -= static_cast<double>(missionInfo.metal);
    planet.crystal -= static_cast<double>(missionInfo.crystal);
    // Deuterium pays for cargo and fuel together: a load of 1000 with a consumption of 200 takes
    // 1200.
    planet.deuterium -= static_cast<double>(missionInfo.deuterium) + playerData.missionInfo.consumption;
    // The max keeps the moves from falling below zero: 3 becomes 2, and 0 stays 0.
    if (playerData.big_map_mode && missionInfo.mission != SPY)
        planet.moves = std::max(planet.moves, 1) - 1;
}

void FleetView::sendFleetFail() {
    destroy();
    game.screens.galaxyView->reloadSystem();
}

void FleetView::destroy() {
    // prevStep closes the shared adjust bar as well, so this also clears a bar opened from the
    // ship page.
    nextPage.prevStep();
    layer.remove();
}

} // namespace vantrel
