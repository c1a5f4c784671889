#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Glass.h"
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
constexpr Size npcBlockSize{236, 50};
constexpr double npcBlockY = -100 - npcBlockSize.height / 2;
constexpr double npcUpperY = -11, npcLowerY = 11, npcWidth = 200;
constexpr Size npcIconSize{22, 22};
constexpr TextStyle npcStyle = type::body(13, COLOR_WHITE);

// The list of the fleets staying at the outpost, at the map's left edge.
constexpr double listScale = 2.0 / 3;
constexpr Size listFrame{300, 420};
constexpr double listTop = 60;
constexpr Millis slideTime = 400;
constexpr TextStyle listTitleStyle = type::medium(20, COLOR_LIGHT_BLUE);
constexpr Rect listArea{14, 52, 272, 354};
constexpr double fleetRowHeight = 40, troopRowHeight = 42;
constexpr TextStyle playerStyle = type::medium(17, COLOR_LIGHT_CYAN);
constexpr TextStyle troopStyle = type::body(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle countStyle = type::medium(16, COLOR_WHITE, anchor::right);
constexpr Size shipSize{34, 34}, timerSize{20, 20}, battleIconSize{26, 26};
constexpr int countDigits = 7;

// The explore tips, a page of text in the standard panel.
constexpr double tipsWidth = 520, tipsPad = 10, tabletListLoss = 20;
constexpr TextStyle tipsStyle = type::body(15, COLOR_LIGHT_CYAN, anchor::topLeft);

std::string outpostTitle(const Lang& lang, const SolarSystemRecord& system, bool nebula) {
    if (nebula)
        return lang.phrase_nebula;
    return "Lv. " + std::to_string(system.level) + " " +
           (system.occupy_start_ts ? lang.phrase_contested_territory : lang.word_territory);
}

std::string plainName(const Lang& lang, const SolarSystemRecord& system, bool nebula) {
    if (nebula)
        return lang.phrase_nebula;
    return system.occupy_start_ts ? lang.phrase_contested_territory : lang.word_territory;
}

void showExploreTips(Kit& kit) {
    const Lang& lang = kit.game.lang;
    const Group panel = kit.contentView.show(lang.phrase_explore_tips, kit.game.screens.starView->layer());
    Rect area = kit.contentView.listArea();
    if (kit.game.systemInfo.isIpad)
        area.height -= tabletListLoss;
    const ScrollView list = panel.addScrollView(area);
    std::string text;
    for (const std::string* tip : {&lang.sentence_explore_tips_1of5, &lang.sentence_explore_tips_2of5,
                                   &lang.sentence_explore_tips_3of5, &lang.sentence_explore_tips_4of5,
                                   &lang.sentence_explore_tips_5of5})
        text += (text.empty() ? "" : "\n\n") + *tip;
    const Text page = list.content().addText(text, {tipsPad, tipsPad}, tipsStyle.wrapped(tipsWidth));
    list.setContentExtent(page.height() + 2 * tipsPad);
}

void act(Kit& kit, Command command, const ItemTarget& target, const SolarSystemRecord& system) {
    const auto send = [&](int missionId, int type) {
        if (checkNeeds(kit, {MissionNeed::shipyard}))
            handOver(kit, target, missionId, type, false, false);
    };
    const int type = system.outpost_type;
    switch (command) {
    case attack:
    case occupy: return send(mission::ATTACK, type);
    case acs: return send(mission::ACS, type);
    case spy: return send(mission::SPY, type);
    case allianceDeploy: return send(mission::ALLIANCE_DEPLOY, type);
    case buildFort: return send(mission::BUILD, UnitID::OUTPOST_TYPE);
    case explore: return send(mission::EXPLORE, UnitID::OUTPOST_TYPE);
    case abandon:
        return kit.noticeView.ask(kit.game.lang.sentence_abandon_confirm, [&kit, target] {
            kit.game.user.abandonSystem(target.galaxy, target.system);
        });
    case tips: return showExploreTips(kit);
    default: return;
    }
}

struct NpcLook {
    Color color;
    std::string_view icon;
};

NpcLook npcLook(const PlayerData& playerData, const SolarSystemRecord& system) {
    if (system.owner == playerData.current_user_name || system.owner_relation == OwnerRelation::own)
        return {looks::ownGreen, "res/ui/npc_fleet_icon_friend.png"};
    if (system.owner_relation == OwnerRelation::allied)
        return {COLOR_LIGHT_BLUE, "res/ui/npc_fleet_icon_friend.png"};
    if (system.owner_relation == OwnerRelation::enemy)
        return {looks::orangeRed, "res/ui/npc_fleet_icon_enemy.png"};
    return {COLOR_WHITE, "res/ui/npc_fleet_icon.png"};
}

/// A count of fleets with its icon in front, centred on `at`.
void addFleetCount(const Group& block, Point at, const std::string& lead, std::int64_t count,
                   const NpcLook& look) {
    const Group line = block.addGroup(at);
    const Text text = DisplayUtil::addFittedText(line, lead + "X " + std::to_string(count), {},
                                                 npcStyle.colored(look.color), npcWidth - npcIconSize.width);
    const double width = text.width() + npcIconSize.width + 4;
    line.addImage(look.icon, {-width / 2 + npcIconSize.width / 2, 0}, npcIconSize);
    text.setX(width / 2 - text.width() / 2);
}

void drawNpcBlock(Kit& kit, const Group& block, const SolarSystemRecord& system);

/// Writes the time until the outpost's fleets are renewed once a second, for as long as it shows.
struct NpcClock {
    void operator()() const {
        if (!time)
            return;
        const Seconds left = refresh - kit.game.platform.clock.now();
        if (left < 0)
            return drawNpcBlock(kit, block, system);
        DisplayUtil::setFittedText(time, kit.game.lang.word_refresh + kit.game.stringUtil.formatTime(left),
                                   npcStyle, npcWidth);
        time.after(1000, *this);
    }

    Kit& kit;
    Group block;
    SolarSystemRecord system;
    Text time;
    Seconds refresh;
};

/// The outpost's own fleets, and the time until they are renewed.
void drawNpcBlock(Kit& kit, const Group& block, const SolarSystemRecord& system) {
    block.clear();
    const Lang& lang = kit.game.lang;
    const NpcLook look = npcLook(kit.game.playerData, system);
    const std::int64_t count = system.npc_num.value_or(0);
    block.addImage("res/ui/space_item_info_npc_refresh_bg.png", {}, npcBlockSize);
    const Seconds refresh = system.npc_refresh_ts.value_or(0);
    if (refresh - kit.game.platform.clock.now() <= 0) {
        DisplayUtil::addFittedText(block, lang.phrase_npc_fleet, {0, npcUpperY}, npcStyle.colored(look.color),
                                   npcWidth);
        addFleetCount(block, {0, npcLowerY}, "", count, look);
        return;
    }
    addFleetCount(block, {0, npcUpperY}, "NPC ", count, look);
    const Text time = DisplayUtil::addFittedText(block, "", {0, npcLowerY}, npcStyle, npcWidth);
    NpcClock{kit, block, system, time, refresh}();
}

void addTroopRow(Kit& kit, const ScrollView& list, int unit, std::int64_t count) {
    const Group row = list.addRow(troopRowHeight);
    const double y = troopRowHeight / 2, width = list.width();
    row.addImage("res/ui/bookmarks_row.png", {width / 2, y}, Size{width, troopRowHeight - 2});
    if (const std::string ship = kit.game.playerData.getShipImgSrc(unit); !ship.empty())
        row.addImage(ship, {8 + shipSize.width / 2, y}, shipSize);
    DisplayUtil::addFittedText(row, kit.game.lang.unit(unit).name, {16 + shipSize.width, y}, troopStyle, 130);
    row.addText(StringUtil::alliancePointNumberStyle(static_cast<double>(count), countDigits),
                {width - 10, y}, countStyle);
}

/// The fleets seen staying at the outpost, newest first, in a list that slides in at the map's left
/// beneath the panel. A row opens its fleet's detail.
void showVisionFleets(Kit& kit, StarCells& cells, const ItemTarget& target) {
    std::vector<VisionEntry> staying;
    for (const VisionEntry& entry : kit.game.playerData.visionInfo)
        if (entry.endCoords == SystemCoord{target.galaxy, target.system} &&
            entry.fleet_mess == FleetState::staying && entry.end_planet == target.position)
            staying.push_back(entry);
    if (staying.empty())
        return;
    std::ranges::sort(staying, std::greater{}, &VisionEntry::arrive_ts);

    const SystemInfo& screen = kit.game.systemInfo;
    const Group holder = kit.layer(cells.starView.layer());
    cells.common().outpostTroopsLayer = holder;
    const Group frame = holder.addGroup({screen.offsetX, listTop});
    frame.setScale(listScale);
    frame.swallowTouches();
    addGlass(frame, "res/ui/outpost_troops_bg.png",
             Rect::around({listFrame.width / 2, listFrame.height / 2}, listFrame));
    DisplayUtil::addFittedText(frame, kit.game.lang.word_vision_fleets, {listFrame.width / 2, 28},
                               listTitleStyle, listFrame.width - 40);
    const ScrollView list = frame.addScrollView(listArea);

    const Seconds now = kit.game.platform.clock.now();
    bool first = true;
    for (const VisionEntry& entry : staying) {
        const Group title = list.addRow(fleetRowHeight);
        const double y = fleetRowHeight / 2, width = list.width();
        kit.pictureButton(title, "res/ui/outpost_troops_title_row_bg.png",
                          ButtonStyle{"", {width, fleetRowHeight - 2}}, {width / 2, y},
                          [&cells, entry] { cells.starView.showVisionInfoDetail(entry); })
            .setNoActiveImg()
            .setDraggableLayer(list);
        if (first)
            title.addImage("res/ui/outpost_battle_fleet_icon.png", {6 + battleIconSize.width / 2, y},
                           battleIconSize);
        DisplayUtil::addFittedText(title, entry.player, {width / 2 - 20, y}, playerStyle, 120);
        title.addImage("res/ui/timer_icon.png", {width - 76, y}, timerSize);
        kit.countDowns.show(title, std::max<Seconds>(entry.directionEndTS - now, 0), {width - 8, y},
                            CountDownStyle::OUTPOST_FLEET_STYLE);
        for (const auto& [unit, count] : entry.troops)
            addTroopRow(kit, list, unit, count);
        first = false;
    }

    frame.setX(screen.offsetX - listFrame.width * listScale);
    frame.animate({.time = slideTime, .easing = Easing::outExpo, .x = screen.offsetX});
    // The newest fleet's detail waits for a tap on its row: opened at once, it would stand over the
    // panel's buttons on any screen narrower than a long phone's.
}

} // namespace

void fillOutpostDetail(ItemDetail& detail, const SolarSystemRecord& system) {
    Kit& kit = detail.kit;
    const Lang& lang = kit.game.lang;
    const PlayerData& playerData = kit.game.playerData;
    const ItemTarget& target = detail.target;
    const bool nebula = playerData.isInCriticalTerritory(target.galaxy, target.system);
    detail.setTitle(outpostTitle(lang, system, nebula), plainName(lang, system, nebula));

    for (const Command command : outpostCommands(playerData, system, nebula))
        detail.addButton(
            labelOf(lang, command), lookOf(command).icon,
            [&kit, command, target, system] { act(kit, command, target, system); }, lookOf(command).red);
    showVisionFleets(kit, detail.cells, target);

    if (system.outpost_type == UnitID::FORTRESS_TYPE)
        detail.addRow("HP", StringUtil::shortenNumber(system.hp, countDigits));
    if (!system.owner_ally_name.empty() && system.owner_ally_id != 0) {
        detail.addNote(lang.phrase_occupied_by);
        const Text name =
            detail.addNote(system.owner_ally_name, relationColor(system.owner_relation, COLOR_WHITE));
        if (system.peace_time_left > 0) {
            detail.addNote(lang.phrase_peace_time_left, COLOR_GREEN);
            detail.addCountDown(system.peace_time_left);
        }
        if (system.abandon_time_left > 0) {
            detail.skipRow();
            detail.addNote("abandoning...", COLOR_RED);
        }
        detail.addJoinControl(name, system.owner_ally_name, system.owner_ally_id, true);
    } else if (nebula) {
        detail.skipRow();
        detail.skipRow();
        detail.addRow(lang.phrase_drop_chance,
                      StringUtil::commaNum(system.level * kit.game.units.PLANET_DATA.drop) + "%");
    } else {
        detail.addNote(lang.phrase_no_owner_territory, COLOR_GREEN);
    }

    if (system.npc_num && *system.npc_num >= 0)
        drawNpcBlock(kit, detail.card().addGroup({0, npcBlockY}), system);
}

void fillMineDetail(ItemDetail& detail, const MineInfo& mine) {
    const Lang& lang = detail.kit.game.lang;
    const std::string title = "Lv. " + std::to_string(mine.level) + " " + lang.phrase_alliance_mine;
    detail.setTitle(title, title);
    const std::string* resource = mine.res_type == UnitID::METAL         ? &lang.word_metal
                                  : mine.res_type == UnitID::CRY         ? &lang.word_crystal
                                  : mine.res_type == UnitID::DEU         ? &lang.word_deu
                                  : mine.res_type == UnitID::DARK_MATTER ? &lang.word_darkmatter
                                                                         : nullptr;
    detail.addRow(lang.word_type, resource ? *resource : "");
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
    if (pirate.attack_left_time > 0) {
        detail.addNote(lang.phrase_attack_available, COLOR_RED);
        detail.addCountDown(pirate.attack_left_time);
    }
    // Pirates fight back, but need no probe to be spied on.
    const ItemTarget& target = detail.target;
    for (const auto& [command, missionId] : {std::pair{attack, mission::ATTACK}, {spy, mission::SPY}}) {
        detail.addButton(
            labelOf(lang, command), lookOf(command).icon,
            [&kit, target, missionId] {
                if (checkNeeds(kit, {MissionNeed::shipyard}))
                    handOver(kit, target, missionId, UnitID::PLANET_TYPE, false, false);
            },
            lookOf(command).red);
    }
}

} // namespace vantrel
