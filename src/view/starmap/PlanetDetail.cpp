/*
 * Fills the detail card of one slot on the star map: a title, buttons for the commands the player
 * has there, then the facts. A record with an id is a taken slot and shows its owner, alliance and
 * debris or rank; one without is free and shows what a colony would find. A button leads through
 * act, which checks what the mission needs before handing it over, or sends a request to the
 * server. Colonizing and moving may put confirmations in between, so their later steps are
 * callbacks that carry copies of the target.
 */
#include <cmath>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/starmap/DetailRules.h"
#include "view/starmap/ItemDetail.h"
#include "view/starmap/ItemLooks.h"

namespace vantrel {
namespace {

using enum Command;
namespace mission = UnitID::mission;

constexpr Millis waitingTurnTime = 1000;
constexpr Size waitingSize{16, 16};
constexpr int debrisDigits = 3;
constexpr int lowestTerritory = 1;

// Writes 12 as "12" and 12.34 as "12.3". A value that only rounds to a whole number keeps its
// tenth: 12.96 becomes "13.0".
std::string wholeOrTenths(double value) {
    if (value == std::floor(value))
        return std::to_string(static_cast<std::int64_t>(value));
    const std::string tenths = std::to_string(std::round(value * 10) / 10);
    // std::to_string writes six decimals; the cut keeps the point and one digit after it.
    return tenths.substr(0, tenths.find('.') + 2);
}

std::string honourOf(const Lang& lang, int flag) {
    // Only 1 and -1 have a meaning of their own; a flag of 0 reads as neutral.
    if (flag == 1)
        return lang.word_glorious_battle;
    return flag == -1 ? lang.word_shameful_battle : lang.word_neutral_battle;
}

/// The rank of the planet's owner, which arrives later: a turning cursor holds its place till then.
void askRank(ItemDetail& detail, const Text& value) {
    // Stays an empty handle when there is no rank row, and the callback below removes it either
    // way.
    Image waiting;
    if (value) {
        waiting = detail.card().addImage("res/ui/cursor2.png",
                                         value.position() - Point{waitingSize.width / 2, 0}, waitingSize);
        DisplayUtil::spin(waiting, waitingTurnTime);
    }
    const ItemTarget& at = detail.target;
    detail.kit.game.user.getPlanetRank(at.galaxy, at.system, at.position,
                                       [value, waiting](const std::optional<std::string>& rank) {
                                           // The card may be gone when the answer comes, so the
                                           // text is checked again. Without a rank the row stays
                                           // blank, but the cursor still goes.
                                           if (value && rank)
                                               value.setText(*rank);
                                           waiting.remove();
                                       });
}

void fillTakenCard(ItemDetail& detail, const SystemPlanetRecord& planet) {
    const Lang& lang = detail.kit.game.lang;
    const PlayerData& playerData = detail.kit.game.playerData;
    detail.addRow(lang.word_player, planet.username.value_or(""));
    // A missing name and an empty one look the same on the card, and the join control gets this
    // text too.
    const std::string alliance = planet.ally_name && !planet.ally_name->empty() ? *planet.ally_name : "N/A";
    const Text allianceValue = detail.addRow(lang.word_alliance, alliance);
    detail.addJoinControl(allianceValue, alliance, planet.ally_id, planet.owner_ally_id,
                          planet.ally_allow_join);

    Text rank;
    // Debris and rank share one row, so a slot with debris leaves `rank` empty.
    if (planet.has_derbis) {
        // The flag can be set without the amounts; they then count as a default Debris.
        const Debris debris = planet.derbis.value_or(Debris{});
        detail.addRow(lang.word_debris,
                      StringUtil::shortenNumber(debris.metal + debris.crystal, debrisDigits));
    } else {
        rank = detail.addRow(labelled(lang, lang.word_inrank_rank, ""));
    }

    const bool mine = isOwnPlanet(playerData, planet);
    // An honour note needs the honour rule on, a flag in the record, someone else's planet and no
    // attack time left. An unset in_ally counts as not allied. The time test also keeps this note
    // and the red one below from appearing together.
    if (playerData.enableHonor && planet.battle_flag && !mine && planet.attack_left_time <= 0 &&
        planet.in_ally != true)
        detail.addNote(honourOf(lang, *planet.battle_flag), COLOR_YELLOW);
    if (planet.attack_left_time > 0) {
        detail.addNote(lang.phrase_attack_available, COLOR_RED);
        detail.addCountDown(planet.attack_left_time);
    }
    // Asked for every taken slot; where debris took the row, the answer has nowhere to go.
    askRank(detail, rank);
}

void fillFreeCard(ItemDetail& detail) {
    const Lang& lang = detail.kit.game.lang;
    const PlanetData& data = detail.kit.game.units.PLANET_DATA;
    const auto slot = data.slots.find(detail.target.position);
    // A position without slot data gets no field or temperature row, only the note.
    if (slot != data.slots.end()) {
        // The addon grows with the territory level and widens both ends alike: an addon of 2 at
        // level 3 turns 40 to 60 into 46-66. Without a known level nothing is added.
        const double addon = data.addon * detail.target.territoryLv.value_or(0);
        const PlanetSlotData& place = slot->second;
        detail.addRow(lang.word_field,
                      wholeOrTenths(place.field_min + addon) + "-" + wholeOrTenths(place.field_max + addon));
        detail.addRow(lang.word_temp,
                      std::to_string(place.temp_min) + "°C - " + std::to_string(place.temp_max) + "°C");
        detail.skipRow();
    }
    detail.addNote(lang.sentence_available_colonize, COLOR_GREEN);
}

void enterPlanet(Kit& kit, Id planetId) {
    // The planet the player is already on needs no request: the scene changes at once and the map
    // closes.
    if (planetId == kit.game.playerData.current_planet_id) {
        kit.game.screens.operationBar->switchScene(SceneName::PLANET_SCENE);
        kit.game.screens.starView->close();
        return;
    }
    kit.toolsView.showWaitingCursor();
    kit.game.user.enterPlanet(planetId);
}

void scanPlanet(Kit& kit, const ItemTarget& target) {
    // Judged by the body the player is on now, not by the target: from a planet the scan is
    // refused before any request is sent.
    if (kit.game.playerData.planetInfo.planet_type == UnitID::PLANET_TYPE)
        return kit.noticeView.tell(kit.game.lang.sentence_must_scan_on_moon);
    kit.toolsView.showWaitingCursor();
    kit.game.user.do_sensorScan(target.galaxy, target.system, target.position);
}

void colonizeSlot(Kit& kit, const ItemTarget& target) {
    // Checked before the fortress question, so that nobody confirms a colony they have no ship
    // for. The expedition need is checked only in `go`, after the answer.
    if (!checkNeeds(kit, {MissionNeed::shipyard, MissionNeed::colonyShip}))
        return;
    const auto go = [&kit, target] {
        if (checkNeeds(kit, {MissionNeed::expedition}))
            handOver(kit, placeOf(target), mission::COLONIZE, UnitID::PLANET_TYPE, false, false);
    };
    if (inFortressArea(kit.game.playerData, target.galaxy, target.system))
        return kit.noticeView.ask(kit.game.lang.sentence_sure_to_colony_fortress_area, go);
    go();
}

// The steps run in this order: the offer, the fortress warning, the warning about leaving level 1,
// then the request. Each one is handed the next as a callback, so a step that is not confirmed
// ends the chain.
void movePlanet(Kit& kit, const ItemTarget& target) {
    const Lang& lang = kit.game.lang;
    const PlayerData& playerData = kit.game.playerData;
    if (playerData.hasFleetFlyingThisPlanet())
        return kit.noticeView.tell(lang.sentence_can_not_move_planet_in_mission);

    const MovePlanetTarget to{target.galaxy, target.system, target.position};
    const auto move = [&kit, to] {
        // The current planet is read when the move is confirmed, not when the button was tapped.
        kit.game.user.movePlanet(kit.game.playerData.current_planet_id, to);
        kit.noticeView.close();
    };
    // A planet that leaves the lowest level of territory may never come back to it.
    const bool leavesLowest = playerData.planetInfo.system_level == lowestTerritory &&
                              target.territoryLv.value_or(lowestTerritory) > lowestTerritory;
    // Holds `move` by copy, because movePlanet may have returned by the time the player answers.
    const auto checkLevel = [&kit, move, leavesLowest] {
        if (leavesLowest)
            return kit.noticeView.show(
                kit.game.lang.word_notice,
                "You can NOT move back to Lv.1 territory once you move to a higher level "
                "territory. Are you sure to move?",
                NoticeStyle::STYLE_YES, move);
        move();
    };
    const bool nearFortress = inFortressArea(playerData, target.galaxy, target.system);
    offerPlanetMove(kit, to, [&kit, checkLevel, nearFortress] {
        if (nearFortress)
            return kit.noticeView.show(kit.game.lang.word_notice,
                                       kit.game.lang.sentence_sure_to_colony_fortress_area,
                                       NoticeStyle::STYLE_YES, checkLevel);
        checkLevel();
    });
}

void act(Kit& kit, Command command, const ItemTarget& target, const SystemPlanetRecord& planet) {
    using enum MissionNeed;
    const int planetType = UnitID::PLANET_TYPE;
    const bool moon = planet.has_moon;
    // Captures by reference, which holds only because it is called within this switch and never
    // stored. Unmet needs end the command here, with nothing handed over.
    const auto send = [&](std::initializer_list<MissionNeed> needs, int missionId, int type) {
        if (checkNeeds(kit, needs))
            handOver(kit, placeOf(target), missionId, type, moon, true);
    };
    switch (command) {
    case enter:
    case switchPlanet: return enterPlanet(kit, planet.id.value_or(0));
    case deploy: return send({shipyard}, mission::DEPLOY, planetType);
    case transport: return send({shipyard}, mission::TRANSPORT, planetType);
    case attack: return send({shipyard}, mission::ATTACK, planetType);
    case spy: return send({shipyard, probe}, mission::SPY, planetType);
    // Aims at the debris at the same coordinates, not at the planet, hence the other type.
    case recycle: return send({shipyard, recycler}, mission::RECYCLE, UnitID::DEBRIS_TYPE);
    case ipm: return send({shipyard}, mission::IPM, planetType);
    case scan: return scanPlanet(kit, target);
    case colonize: return colonizeSlot(kit, target);
    case move: return movePlanet(kit, target);
    // A command without a case here does nothing when its button is tapped.
    default: return;
    }
}

} // namespace

void fillPlanetDetail(ItemDetail& detail, const SystemPlanetRecord& planet) {
    Kit& kit = detail.kit;
    detail.setTitle(planet.name, planet.id ? planet.name : kit.game.lang.word_planet);
    const bool mine = isOwnPlanet(kit.game.playerData, planet);
    // Mail is offered only for a named owner other than the player, and not while left_res is set.
    if (planet.username && !mine && !planet.left_res)
        detail.addMailButton(*planet.username, planet.userid);

    for (const Command command : planetCommands(kit.game.playerData, planet)) {
        detail.addButton(
            labelOf(kit.game.lang, command), lookOf(command).icon,
            [&kit, command, target = detail.target, planet] { act(kit, command, target, planet); },
            lookOf(command).red);
    }
    // The id alone decides between the two cards, as it does for the title above.
    if (planet.id)
        fillTakenCard(detail, planet);
    else
        fillFreeCard(detail);
}

} // namespace vantrel
