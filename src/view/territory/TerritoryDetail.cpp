#include "view/territory/TerritoryDetail.h"

#include <algorithm>
#include <string>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/BookmarkEditor.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"
#include "view/kit/MapControls.h"
#include "view/kit/Places.h"
#include "view/kit/ProgressView.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// From the cell's centre. The facts stand to the left of the cell and the missions to its right.
constexpr Size focusSize{96, 104};
constexpr double focusShrink = 0.9;
constexpr Millis focusTime = 1000;
constexpr double contestScale = 0.75;
constexpr double dimmedEmitter = 0.2;
constexpr Size infoSize{236, 200}, contestedInfoSize{236, 250};
constexpr double infoX = -165;
constexpr ButtonStyle bookmarkButton{"res/ui/item_ops_bookmark_btn.png", {38, 38}};
constexpr double titleLeft = -270, titleWidth = 150;
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle coordsStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr double rowLeft = -272, valueLeft = -180, firstRowY = 14, rowPitch = 24, valueWidth = 96;
constexpr TextStyle labelStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle valueStyle = type::body(14, COLOR_WHITE, anchor::left);
constexpr ButtonStyle joinButton{
    "res/ui/starview_join_alliance2_y.png", {120, 24}, type::body(14, COLOR_ORANGE)};
constexpr Size joinIconSize{22, 22};
constexpr double npcY = -76, npcWidth = 130;
constexpr Size npcIconSize{24, 24};
constexpr Color npcFriend{150, 255, 0};
constexpr double menuHalfWidth = 76;
// Keeping the detail on the screen.
constexpr double nudge = 40, leftShift = 1.2, rightPlace = 182.4, lowest = 90, panelAbove = 51;
// The list of fleets in sight.
constexpr double troopsScale = 0.67;
constexpr Millis troopsSlide = 400;
constexpr double troopsFrom = 400, troopsMargin = 10;
constexpr Size troopsSize{300, 420};
constexpr Rect troopsList{-138, -150, 276, 218};
constexpr double troopsRow = 45;
constexpr std::string_view noAllianceName = "N/A";

Color relationColor(int relation) {
    switch (relation) {
    case OwnerRelation::own: return COLOR_CYAN;
    case OwnerRelation::allied: return COLOR_LIGHT_BLUE;
    case OwnerRelation::enemy: return COLOR_ORANGE;
    default: return COLOR_WHITE;
    }
}

} // namespace

void TerritoryDetail::toggle(Territory& cell) {
    if (isOpen()) {
        remove();
        return;
    }
    open(cell);
}

void TerritoryDetail::remove() {
    selected.reset();
    outpostTroopsLayer.remove();
    itemOpsMenuLayer.remove();
    focusLayer.remove();
    if (lastEmitter)
        lastEmitter->setAlpha(1);
    lastEmitter.reset();
}

void TerritoryDetail::open(Territory& cell) {
    remove();
    map.specifiedTerritory.reset();
    map.hideAllPopups();
    selected = cell.coord();
    const Group& layer = cell.layer();
    if (!layer)
        return;
    Kit& kit = map.sharedKit();
    const TerritoryInfo& record = cell.info();

    focusLayer = layer.addGroup();
    const Image frame = focusLayer.addImage("res/ui/territory_mode_focus.png", {}, focusSize);
    frame.animate(
        {.time = focusTime, .easing = Easing::outElastic, .xScale = focusShrink, .yScale = focusShrink});
    frame.onTap([this] {
        remove();
        map.hideAllPopups();
    });
    if (record.occupy_start_ts && record.occupy_end_ts && *record.occupy_end_ts > *record.occupy_start_ts) {
        const Group bar = focusLayer.addGroup();
        bar.setScale(contestScale);
        // A contest already over on this device's clock only shows: the answer would draw it again.
        const bool ended = *record.occupy_end_ts <= kit.game.platform.clock.now();
        const SystemCoord here = cell.coord();
        TerritoryView& owner = map;
        ProgressView::showProgress(
            kit.game, bar, *record.occupy_start_ts, *record.occupy_end_ts,
            ended ? Action{} : Action{[&owner, here] { owner.refreshTerritory(here.galaxy, here.system); }});
    }
    if (cell.emitter()) {
        lastEmitter = *cell.emitter();
        lastEmitter->setAlpha(dimmedEmitter);
    }

    itemOpsMenuLayer = layer.addGroup();
    layer.toFront();
    itemOpsMenuLayer.swallowTouches();
    drawInfo(cell);
    drawMenu(cell);
    drawTroops(cell);
    keepOnScreen(cell);
}

void TerritoryDetail::drawInfo(Territory& cell) {
    Kit& kit = map.sharedKit();
    const Lang& lang = kit.game.lang;
    const PlayerData& data = kit.game.playerData;
    const TerritoryInfo& record = cell.info();
    const bool contested = record.occupy_start_ts.has_value();
    const Size size = contested ? contestedInfoSize : infoSize;
    info = itemOpsMenuLayer.addGroup();
    // Glass that the cell's own marks and count-downs do not show through, as on the star map.
    const Group background =
        addGlass(info, contested ? "res/ui/space_item_info_bg_l.png" : "res/ui/space_item_info_bg.png",
                 {infoX, infoTop + size.height / 2}, size);
    background.onTap([this] { remove(); });
    const SystemCoord at = cell.coord();
    kit.button(info, bookmarkButton, Point{infoX + infoSize.width / 2 - 24, infoTop + 24},
               [this, at] { editBookMark(at); });

    std::string title;
    if (cell.isArena())
        title = lang.phrase_galaxy_fortress;
    else if (cell.isNebula())
        title = lang.phrase_nebula;
    else
        title = "Lv. " + std::to_string(record.level) + " " +
                (contested ? lang.phrase_contested_territory : lang.word_territory);
    DisplayUtil::addFittedText(info, title, {titleLeft, infoTop + 20}, titleStyle, titleWidth);
    info.addText(" [" + std::to_string(at.galaxy) + ":" + std::to_string(at.system) + "]",
                 {titleLeft, infoTop + 40}, coordsStyle);

    double y = infoTop + 40 + firstRowY + rowPitch / 2;
    const auto row = [&](std::string_view label, std::string_view value, Color color) {
        DisplayUtil::addFittedText(info, label, {rowLeft, y}, labelStyle, valueLeft - rowLeft - 4);
        const Text shown =
            DisplayUtil::addFittedText(info, value, {valueLeft, y}, valueStyle.colored(color), valueWidth);
        y += rowPitch;
        return shown;
    };
    const bool owned = record.owner_ally_id != 0;
    const std::string ownerName = owned ? record.owner_ally_name : std::string(noAllianceName);
    const Color ownerColor = relationColor(record.owner_relation);
    std::optional<Text> ownerText;
    const auto occupiedBy = [&](bool coloured) {
        ownerText = row(lang.phrase_occupied_by, ownerName, coloured ? ownerColor : COLOR_WHITE);
    };
    if (cell.isArena()) {
        occupiedBy(false);
    } else if (contested) {
        occupiedBy(true);
        y += rowPitch / 2;
        DisplayUtil::addFittedText(info, lang.phrase_rival_alliance, {rowLeft, y}, labelStyle,
                                   infoSize.width - 20);
        y += rowPitch;
        const Color rival = record.compete_relation == OwnerRelation::own      ? COLOR_CYAN
                            : record.compete_relation == OwnerRelation::allied ? COLOR_LIGHT_BLUE
                                                                               : COLOR_ORANGE;
        row("",
            record.compete_alliance_name.empty() ? std::string(noAllianceName) : record.compete_alliance_name,
            rival);
    } else if (record.abandon_time_left > 0) {
        occupiedBy(true);
        y += rowPitch / 2;
        info.addText("abandoning...", {rowLeft, y}, labelStyle.colored(COLOR_RED));
    } else if (record.peace_time_left > 0) {
        occupiedBy(true);
        info.addText(lang.phrase_peace_time_left, {rowLeft, y}, labelStyle.colored(COLOR_GREEN));
        y += rowPitch;
        kit.countDowns.show(info, record.peace_time_left, {rowLeft, y},
                            CountDownStyle::FORTRESS_GALAXY_STYLE);
    } else if (cell.isNebula()) {
        const double chance = record.level * kit.game.units.PLANET_DATA.drop;
        row(lang.phrase_drop_chance, StringUtil::commaNum(chance) + "%", COLOR_WHITE);
        // The holder goes unnamed here, but the way into its alliance still stands where it would be.
        ownerText = info.addText(ownerName, {valueLeft, y}, valueStyle);
        ownerText->setVisible(false);
    } else {
        const std::string resource = record.resID == UnitID::METAL         ? lang.word_metal
                                     : record.resID == UnitID::CRY         ? lang.word_crystal
                                     : record.resID == UnitID::DEU         ? lang.word_deu
                                     : record.resID == UnitID::DARK_MATTER ? lang.word_darkmatter
                                                                           : std::string();
        row(lang.word_type, resource, COLOR_WHITE);
        row(lang.word_prod, StringUtil::commaNum(record.prod) + "/h", COLOR_WHITE);
        occupiedBy(true);
    }

    // The way into the holder's alliance, for a player without one and with no application waiting.
    // The first alliance is the game's own and takes no applications from here.
    if (owned && data.isNoAlliance && !data.isWaitingApply && record.owner_ally_id != 1 && ownerText) {
        const Point place = ownerText->position() + Point{joinButton.size.width / 2, 0};
        ownerText->remove();
        const Id alliance = record.owner_ally_id;
        const std::string name = record.owner_ally_name;
        kit.button(info, joinButton, place, name, [&kit, alliance, name] {
            kit.game.playerData.showNotice(
                {.title = kit.game.lang.word_notice,
                 .text = kit.game.lang.sentence_sure_to_apply_alliance + " < " + name + " >",
                 .style = NoticeStyle::STYLE_YESNO,
                 .callback = [&kit, alliance] { kit.game.user.sendAllyApply(alliance); }});
        });
        info.addImage("res/ui/starview_join_alliance1_y.png",
                      place + Point{joinButton.size.width / 2 + 12, 0}, joinIconSize);
    }
    drawNpc(cell, info);
}

void TerritoryDetail::drawNpc(Territory& cell, const Group& card) {
    const TerritoryInfo& record = cell.info();
    if (!record.npc_num || *record.npc_num < 0)
        return;
    Kit& kit = map.sharedKit();
    const Group block = card.addGroup({infoX, npcY});
    block.addImage("res/ui/space_item_info_npc_refresh_bg.png", Point{}, Size{236, 50});
    const int relation = record.owner_relation;
    const std::string_view icon = relation == OwnerRelation::own || relation == OwnerRelation::allied
                                      ? "res/ui/npc_fleet_icon_friend.png"
                                  : relation == OwnerRelation::enemy ? "res/ui/npc_fleet_icon_enemy.png"
                                                                     : "res/ui/npc_fleet_icon.png";
    const std::string count = "X " + std::to_string(*record.npc_num);
    const Seconds refresh = record.npc_refresh_ts.value_or(0);
    const Seconds now = kit.game.platform.clock.now();
    const auto numberColor = [relation](bool counting) {
        if (relation == OwnerRelation::own)
            return counting ? COLOR_CYAN : npcFriend;
        return relationColor(relation);
    };
    if (refresh < now) {
        DisplayUtil::addFittedText(block, kit.game.lang.phrase_npc_fleet, {-108, 0}, labelStyle, npcWidth);
        block.addImage(icon, {40, 0}, npcIconSize);
        block.addText(count, {56, 0}, valueStyle.colored(numberColor(false)));
        return;
    }
    block.addText("NPC", {-108, -11}, labelStyle);
    block.addImage(icon, {-50, -11}, npcIconSize);
    block.addText(count, {-34, -11}, valueStyle.colored(numberColor(true)));
    const Text left = block.addText("", {-108, 11}, labelStyle);
    // Counted against the device's clock; at the end the block is drawn again without the count.
    struct Tick {
        void operator()() const {
            const Seconds remaining = refresh - kit.game.platform.clock.now();
            if (remaining < 0) {
                const Group holder = block.parent();
                block.remove();
                if (Territory* cell = detail->map.findTargetTerritory(at.galaxy, at.system))
                    detail->drawNpc(*cell, holder);
                return;
            }
            label.setText(kit.game.lang.word_refresh + kit.game.stringUtil.formatTime(remaining));
            label.after(1000, *this);
        }
        Kit& kit;
        TerritoryDetail* detail;
        Group block;
        Text label;
        SystemCoord at;
        Seconds refresh;
    };
    Tick{kit, this, block, left, cell.coord(), refresh}();
}

void TerritoryDetail::drawTroops(Territory& cell) {
    Kit& kit = map.sharedKit();
    const PlayerData& data = kit.game.playerData;
    std::vector<VisionEntry> staying;
    for (const VisionEntry& entry : data.visionInfo) {
        if (entry.endCoords == cell.coord() && entry.end_planet == 0 && entry.fleet_mess == 2)
            staying.push_back(entry);
    }
    if (staying.empty())
        return;
    std::ranges::stable_sort(staying, std::greater{}, &VisionEntry::arrive_ts);
    const Rect screen = kit.game.systemInfo.actualArea();
    const Point place{screen.x + troopsSize.width * troopsScale / 2 + troopsMargin, screen.centre().y};
    troopsRight = place.x + troopsSize.width * troopsScale / 2;
    outpostTroopsLayer = map.layer().addGroup(place - Point{troopsFrom, 0});
    outpostTroopsLayer.setScale(troopsScale);
    outpostTroopsLayer.swallowTouches();
    outpostTroopsLayer.animate({.time = troopsSlide, .easing = Easing::outExpo, .x = place.x});
    addGlass(outpostTroopsLayer, "res/ui/outpost_troops_bg.png", {}, troopsSize);
    outpostTroopsLayer.addText(kit.game.lang.word_vision_fleets, {0, -186},
                               type::medium(20, COLOR_LIGHT_BLUE));
    const ScrollView list = outpostTroopsLayer.addScrollView(troopsList);
    // The first fleet's detail waits for a tap on its rows, as on the star map: opened at once, it
    // would cover the cell's missions on a phone, and no touch would reach them without closing both.
    bool first = true;
    for (const VisionEntry& entry : staying) {
        const Group title = list.addRow(troopsRow);
        title.addImage("res/ui/outpost_troops_title_row_bg.png", Point{troopsList.width / 2, troopsRow / 2},
                       Size{272, 38});
        title.addText(entry.player, {16, troopsRow / 2}, labelStyle);
        if (first)
            title.addImage("res/ui/outpost_battle_fleet_icon.png",
                           Point{troopsList.width - 20, troopsRow / 2}, Size{26, 26});
        title.addImage("res/ui/timer_icon.png", {troopsList.width - 146, troopsRow / 2}, Size{20, 20});
        kit.countDowns.show(title, entry.directionEndTS - kit.game.platform.clock.now(),
                            {troopsList.width - 90, troopsRow / 2}, CountDownStyle::OUTPOST_FLEET_STYLE);
        TerritoryView& owner = map;
        title.onTap([&owner, entry] { owner.showVisionInfoDetail(entry); });
        for (const auto& [unit, count] : entry.troops) {
            const Group row = list.addRow(troopsRow);
            row.addImage("res/ui/bookmarks_row.png", Point{troopsList.width / 2, troopsRow / 2},
                         Size{272, 43});
            const std::string picture = data.getShipImgSrc(unit);
            if (!picture.empty())
                row.addImage(picture, Point{24, troopsRow / 2}, Size{36, 36});
            DisplayUtil::addFittedText(row, kit.game.lang.unit(unit).name, {50, troopsRow / 2}, labelStyle,
                                       140);
            row.addText(StringUtil::alliancePointNumberStyle(double(count), 7),
                        {troopsList.width - 16, troopsRow / 2}, valueStyle.anchored(anchor::right));
            row.onTap([&owner, entry] { owner.showVisionInfoDetail(entry); });
        }
        first = false;
    }
}

void TerritoryDetail::keepOnScreen(Territory& cell) {
    // The screen as the map's fixed keys and bars leave it: none of them covers a fact or an order.
    const Rect visible = map.sharedKit().game.systemInfo.actualArea();
    const DetailRoom room = detailRoom(visible, map.topPanelFoot());
    const Rect& screen = room.area;
    const Point at = cell.layer().localToContent({});
    const double panelWidth = infoSize.width;
    const double left = at.x + infoX - panelWidth / 2, right = at.x + menuX + menuHalfWidth;
    const double top = at.y + infoTop;
    // The guard block adds to the facts' height, but not to their foot.
    const double bottom = std::max(info.bounds().bottom(), at.y + menuBottom);
    if (left < screen.x || right > screen.right()) {
        info.moveBy({nudge, 0});
        menu.moveBy({-nudge, 0});
    }
    if (left < screen.x)
        itemOpsMenuLayer.moveBy({leftShift * panelWidth, 0});
    else if (right > screen.right())
        itemOpsMenuLayer.setX(-rightPlace);
    else if (outpostTroopsLayer && left < troopsRight)
        // The list of fleets in sight stands at the screen's left. The whole detail moves clear of
        // it, so that the facts and the orders keep off the cell and its contest bar.
        itemOpsMenuLayer.moveBy({std::min(troopsRight - left, screen.right() - right), 0});
    // Facts above the screen go below the cell; facts under no more than the top bar move down only
    // as far as the bar still covers any of the detail, in the last step.
    if (top < visible.y)
        itemOpsMenuLayer.moveBy({0, 2 * panelAbove});
    else if (bottom > screen.bottom())
        itemOpsMenuLayer.moveBy({0, lowest - (bottom - at.y)});
    // Near a corner those steps can still leave a part under a key or a bar: the whole detail, with
    // the guard block that stands above the facts, then moves just clear of them.
    itemOpsMenuLayer.moveBy(room.shiftFor(itemOpsMenuLayer.bounds()));
}

void TerritoryDetail::editBookMark(SystemCoord cell) {
    Kit& kit = map.sharedKit();
    editBookmark(kit, map.layer(), {cell.galaxy, cell.system, 0}, kit.game.lang.word_territory);
}

} // namespace vantrel
