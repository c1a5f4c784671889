/*
 * Fills the detail card for three kinds of item on the big map: an outpost with its territory, an
 * alliance mine and a pirate base. Each function sets the title and then adds rows, notes and
 * buttons to the ItemDetail it is given, so the order of the calls is the order on the card. The
 * outpost also gets two blocks outside the card's rows: a list of the fleets staying there and a
 * block of its guards. Button actions run later, so they hold copies of the place and type they
 * act on.
 */
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/BigMapDetails.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/starmap/CellState.h"
#include "view/starmap/DetailRules.h"
#include "view/starmap/ItemDetail.h"
#include "view/starmap/ItemLooks.h"

namespace vantrel {
namespace {

using enum Command;
namespace mission = UnitID::mission;

// The block of the outpost's own fleets, above the card.
constexpr double guardBlockY = -100 - guardBlockSize.height / 2;

// The second parameter is unused here and stands only to match the function type that GuardLook
// expects.
Color guardColor(int relation, bool) {
    return relation == OwnerRelation::own ? looks::ownGreen : relationColor(relation, looks::orangeRed);
}
constexpr GuardLook guardLook{type::body(13, COLOR_WHITE), guardColor};

// The list of the fleets staying at the outpost, at the map's left edge.
constexpr double listScale = 2.0 / 3;
constexpr double listTop = 60;
constexpr StayingListLook stayingLook{.scale = listScale,
                                      .titleY = -182,
                                      .list = {-136, -158, 272, 354},
                                      .rows = {.titleHeight = 40,
                                               .troopHeight = 42,
                                               .nameWidth = 130,
                                               .playerStyle = type::medium(17, COLOR_LIGHT_CYAN),
                                               .troopStyle = type::body(16, COLOR_LIGHT_CYAN, anchor::left)}};
constexpr int hpDigits = 7;

// The explore tips, a page of text in the standard panel.
constexpr double tabletListLoss = 20;

// The nebula is tested first, so a contested system inside it is still called a nebula.
std::string plainName(const Lang& lang, const SolarSystemRecord& system, bool nebula) {
    if (nebula)
        return lang.phrase_nebula;
    return system.occupy_start_ts ? lang.phrase_contested_territory : lang.word_territory;
}

void showTips(Kit& kit) {
    Rect area = kit.contentView.listArea();
    if (kit.game.systemInfo.isIpad)
        area.height -= tabletListLoss;
    showExploreTips(kit, kit.game.screens.starView->layer(), area);
}

/// The fleets seen staying at the outpost, newest first, in a list that slides in at the map's left
/// beneath the panel. A row opens its fleet's detail.
void showVisionFleets(Kit& kit, StarCells& cells, const ItemTarget& target) {
    // Matches on the position as well as the system, so fleets elsewhere in the same system are
    // not listed.
    const std::vector<VisionEntry> staying =
        stayingAt(kit.game.playerData.visionInfo, {target.galaxy, target.system}, target.position);
    // Leaving here means that no layer is made for an empty list.
    if (staying.empty())
        return;

    const Group holder = kit.layer(cells.starView.layer());
    cells.common().outpostTroopsLayer = holder;
    const double width = stayingListSize.width * listScale;
    // The place is the middle of the scaled list, hence the half sizes: its left edge falls on
    // offsetX and its top on listTop. A list 300 wide before scaling would be 200 wide, with its
    // middle 100 right of offsetX.
    const Point place{kit.game.systemInfo.offsetX + width / 2,
                      listTop + stayingListSize.height * listScale / 2};
    // The row action holds the cells by reference, so they must outlive the list.
    showStayingList(kit, holder, place, width, stayingLook, staying,
                    [&cells](const VisionEntry& entry) { cells.starView.showVisionInfoDetail(entry); });
    // The newest fleet's detail waits for a tap on its row: opened at once, it would stand over the
    // panel's buttons on any screen narrower than a long phone's.
}

} // namespace

void fillOutpostDetail(ItemDetail& detail, const SolarSystemRecord& system) {
    Kit& kit = detail.kit;
    const Lang& lang = kit.game.lang;
    const PlayerData& playerData = kit.game.playerData;
    const ItemTarget& target = detail.target;
    // Worked out once from the place and used for the title, the plain name, the choice of orders
    // and the text for an unowned system, so that these agree.
    const bool nebula = playerData.isInCriticalTerritory(target.galaxy, target.system);
    detail.setTitle(nebula ? lang.phrase_nebula : territoryTitle(lang, system),
                    plainName(lang, system, nebula));

    const SystemCoord at{target.galaxy, target.system};
    // outpostOrders() decides which commands apply, from the system, the player's rank and the
    // nebula; this loop only gives each its label, icon and action.
    for (const Command command : outpostOrders(system, isLeader(playerData), nebula, ContestOrders::attack))
        detail.addButton(
            labelOf(lang, command), lookOf(command).icon,
            [&kit, command, at, type = system.outpost_type] {
                // Tips open a page of text and give no order, so they leave before actOnOutpost().
                if (command == Command::tips)
                    return showTips(kit);
                actOnOutpost(kit, command, at, type, MissionTypes::plainToBuildAndExplore);
            },
            lookOf(command).red);
    showVisionFleets(kit, detail.cells, target);

    if (system.outpost_type == UnitID::FORTRESS_TYPE)
        detail.addRow("HP", StringUtil::shortenNumber(system.hp, hpDigits));
    // Both a name and a non-zero id are needed to count as owned. This test precedes the nebula
    // one, so an owned nebula shows its owner and not the drop chance.
    if (!system.owner_ally_name.empty() && system.owner_ally_id != 0) {
        detail.addNote(lang.phrase_occupied_by);
        // The text is kept because the join control added at the end of this branch is given it.
        const Text name =
            detail.addNote(system.owner_ally_name, relationColor(system.owner_relation, looks::orangeRed));
        // Peace and abandonment are tested separately, so both can appear on one card.
        if (system.peace_time_left > 0) {
            detail.addNote(lang.phrase_peace_time_left, COLOR_GREEN);
            detail.addCountDown(system.peace_time_left);
        }
        if (system.abandon_time_left > 0) {
            detail.skipRow();
            detail.addNote("abandoning...", COLOR_RED);
        }
        detail.addJoinControl(name, system.owner_ally_name, system.owner_ally_id, system.owner_ally_id, true);
    } else if (nebula) {
        detail.skipRow();
        detail.skipRow();
        // The chance grows in step with the level: at level 3 with a drop of 5 the row reads 15%.
        detail.addRow(lang.phrase_drop_chance,
                      StringUtil::commaNum(system.level * kit.game.units.PLANET_DATA.drop) + "%");
    } else {
        detail.addNote(lang.phrase_no_owner_territory, COLOR_GREEN);
    }

    // Zero still shows the block; an unset or negative number leaves it out.
    if (system.npc_num && *system.npc_num >= 0) {
        // A system held under the player's own name is shown as own, whatever relation the record
        // carries.
        const bool held = system.owner == playerData.current_user_name;
        showGuards(kit, detail.card().addGroup({0, guardBlockY}), system,
                   held ? OwnerRelation::own : system.owner_relation, guardLook);
    }
}

// Only reads the record and adds no buttons. A mine without an owning alliance shows N/A in place
// of the name.
void fillMineDetail(ItemDetail& detail, const MineInfo& mine) {
    const Lang& lang = detail.kit.game.lang;
    const std::string title = levelTitle(mine.level, lang.phrase_alliance_mine);
    detail.setTitle(title, title);
    detail.addRow(lang.word_type, resourceName(lang, mine.res_type));
    detail.addRow(lang.word_prod, StringUtil::commaNum(mine.prod) + "/h");
    detail.addNote(lang.phrase_occupied_by);
    detail.addNote(mine.owner_ally_name.empty() ? "N/A" : mine.owner_ally_name, COLOR_WHITE);
}

void fillPirateDetail(ItemDetail& detail, const SystemNpcRecord& pirate) {
    Kit& kit = detail.kit;
    const Lang& lang = kit.game.lang;
    detail.setTitle(pirate.name, pirate.name);
    detail.skipRow();
    detail.addRow(lang.word_level, std::to_string(pirate.level));
    // The note and its countdown appear only while time is left; at zero or below the card goes
    // straight on to the buttons.
    if (pirate.attack_left_time > 0) {
        detail.addNote(lang.phrase_attack_available, COLOR_RED);
        detail.addCountDown(pirate.attack_left_time);
    }
    // Pirates fight back, but need no probe to be spied on.
    const ItemTarget& target = detail.target;
    // The two buttons differ only in command and mission id, so one loop builds both. The first
    // pair names its type so that the list's element type can be deduced.
    for (const auto& [command, missionId] : {std::pair{attack, mission::ATTACK}, {spy, mission::SPY}}) {
        detail.addButton(
            labelOf(lang, command), lookOf(command).icon,
            [&kit, target, missionId] {
                // The shipyard is checked at the press, not when the card is filled, so one built
                // in the meantime counts. When the check fails, nothing is handed over.
                if (checkNeeds(kit, {MissionNeed::shipyard}))
                    handOver(kit, placeOf(target), missionId, UnitID::PLANET_TYPE, false, false);
            },
            lookOf(command).red);
    }
}

} // namespace vantrel
