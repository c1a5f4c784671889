/*
 * Fills the fortress's detail with its command buttons, its holder and the time left of war or
 * peace, and carries out a command when its button is pressed. fortressCommands decides which
 * buttons appear; act then hands over a mission, asks for data through the user object, or opens
 * the titles, history or tips panel. The panels share one content view over the star view's layer,
 * and the tips lead on to the titles. Button handlers keep their own copy of the arena record,
 * while the player's data is read at the press.
 */
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/starmap/DetailRules.h"
#include "view/starmap/ItemDetail.h"
#include "view/starmap/SolarSystem.h"

namespace vantrel {
namespace {

using enum Command;
namespace mission = UnitID::mission;

// The three panels, in content coordinates.
constexpr double headHeight = 34, rowHeight = 44;
// The columns must not run into each other: a name starts at 96 and may take 180, so it ends at
// 276, short of the holder's column at 330.
constexpr double iconX = 46, nameX = 96, holderX = 330;
constexpr Size iconSize{36, 36};
constexpr double nameWidth = 180, holderWidth = 208;
constexpr TextStyle headStyle = type::medium(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle rowStyle = type::body(15, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle headingStyle = type::medium(16, COLOR_LIGHT_BLUE, anchor::topLeft);
constexpr TextStyle tipStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::topLeft);
constexpr double tipPad = 14, headingGap = 26, tipGap = 16;
constexpr ButtonStyle titlesButton{"res/ui/btn_1.png", {120, 34}, type::medium(14, COLOR_YELLOW)};
// Taken off the height of a panel's list on an iPad only.
constexpr double tabletListLoss = 20;

/// Under a header bar of column heads, a list of rows.
struct TableList {
    Group panel;
    ScrollView list;
};

// Splits the content view's list area into the head and the list below it: an area 400 high leaves
// the list 366, or 346 on an iPad. The area is read after show has been called for this panel.
TableList tablePanel(Kit& kit, const std::string& title, const std::string& left, const std::string& right) {
    const Group panel = kit.contentView.show(title, kit.game.screens.starView->layer());
    const Rect area = kit.contentView.listArea();
    const Rect head{area.x, area.y, area.width, headHeight};
    Rect body{area.x, area.y + headHeight, area.width, area.height - headHeight};
    if (kit.game.systemInfo.isIpad)
        body.height -= tabletListLoss;
    const ScrollView list = panel.addScrollView(body);
    const Group bar = panel.addGroup();
    bar.addImage("res/ui/title_list_top.png", head);
    // The left head starts at the icons' left edge, 46 - 18 = 28, not at the names.
    bar.addText(left, {head.x + iconX - iconSize.width / 2, head.centre().y}, headStyle);
    bar.addText(right, {head.x + holderX, head.centre().y}, headStyle);
    bar.toFront();
    return {panel, list};
}

Group tableRow(const ScrollView& list) {
    const Group row = list.addRow(rowHeight);
    // The picture is 4 lower and 8 narrower than its row and centred in it, which leaves a gap of
    // 4 between neighbouring rows.
    row.addImage("res/ui/title_list_row.png", {list.width() / 2, rowHeight / 2},
                 Size{list.width() - 8, rowHeight - 4});
    return row;
}

void showTitles(Kit& kit, const ArenaRecord& arena) {
    // Without a list of titles no panel opens at all; an empty list opens one with heads and no
    // rows.
    if (!arena.titles)
        return;
    const Lang& lang = kit.game.lang;
    const TableList table =
        tablePanel(kit, lang.phrase_titles_status, lang.word_titles, lang.word_assignment);
    for (const FortressTitle& title : *arena.titles) {
        const Group row = tableRow(table.list);
        const double y = rowHeight / 2;
        // A title without a picture of its own gets the example one. The choice is made before the
        // payload is built, so the row and the title's page show the same picture.
        std::string icon = TitleIcons(title.id);
        if (icon.empty())
            icon = "res/ui/title_example.png";
        const TitleDscpPayload page{icon, title.title_name, title.dscp};
        // The handler holds the payload by value, since it runs long after this turn of the loop
        // has ended.
        kit.pictureButton(row, icon, ButtonStyle{"", iconSize}, {iconX, y},
                          [&kit, page] { kit.game.screens.infoView->showTitle(page); })
            .setNoActiveImg()
            .setDraggableLayer(table.list);
        DisplayUtil::addFittedText(row, title.title_name, {nameX, y}, rowStyle, nameWidth);
        // An empty user name marks a title that nobody holds, shown as a green N/A.
        const bool free = title.user_name.empty();
        DisplayUtil::addFittedText(row, free ? "N/A" : title.user_name, {holderX, y},
                                   rowStyle.colored(free ? COLOR_GREEN : rowStyle.color), holderWidth);
    }
}

void showHistory(Kit& kit, const ArenaRecord& arena) {
    if (!arena.emperors)
        return;
    const Lang& lang = kit.game.lang;
    const TableList table = tablePanel(kit, lang.word_history, lang.word_person_name, lang.word_time);
    // Unlike a missing list, which opens nothing, an empty one opens the panel with a single line
    // in the middle of its first row.
    if (arena.emperors->empty()) {
        const Group row = table.list.addRow(rowHeight);
        row.addText(lang.phase_wait_you, {table.list.width() / 2, rowHeight / 2},
                    rowStyle.colored(COLOR_YELLOW).anchored({}));
        return;
    }
    for (const Emperor& emperor : *arena.emperors) {
        const Group row = tableRow(table.list);
        DisplayUtil::addFittedText(row, emperor.name, {nameX, rowHeight / 2}, rowStyle.colored(COLOR_YELLOW),
                                   nameWidth);
        DisplayUtil::addFittedText(row, emperor.time, {holderX, rowHeight / 2}, rowStyle, holderWidth);
    }
}

void showTips(Kit& kit, const ArenaRecord& arena) {
    const Lang& lang = kit.game.lang;
    const Group panel =
        kit.contentView.show(lang.phrase_tips_for_fortress, kit.game.screens.starView->layer());
    Rect area = kit.contentView.listArea();
    if (kit.game.systemInfo.isIpad)
        area.height -= tabletListLoss;
    const ScrollView list = panel.addScrollView(area);
    const Group page = list.content();
    const double width = area.width - 2 * tipPad;
    // The running top edge of the next item. A section moves it by 26 for the heading, then by the
    // text's height and 16 more: with a text 100 high it goes from 14 to 40 to 156.
    double y = tipPad;
    Text last;
    for (const auto& [heading, text] :
         {std::pair{&lang.word_overview, &lang.sentence_overview_for_fortress},
          {&lang.phrase_rules_fortress_battle, &lang.sentence_rules_fortress_battle},
          {&lang.word_rewards, &lang.sentence_fortress_reward_1of2}}) {
        page.addText(*heading, {tipPad, y}, headingStyle);
        y += headingGap;
        // The text is wrapped before its height is read, because the next section's place depends
        // on how many lines it took in the current language.
        last = page.addText(*text, {tipPad, y}, tipStyle.wrapped(width));
        y += last.height() + tipGap;
    }
    // The button is placed by its centre, so half its size is added to put its left edge at the
    // padding and its top at y.
    kit.button(page, titlesButton, {tipPad + titlesButton.size.width / 2, y + titlesButton.size.height / 2},
               lang.word_titles, [&kit, arena] { showTitles(kit, arena); });
    // Set last, when y is final; the extent takes in the button and a padding below it, so that
    // both can be scrolled to.
    list.setContentExtent(y + titlesButton.size.height + tipPad);
}

/// The fortress as the target of a mission: where the last refresh put it.
ItemTarget fortressTarget(const PlayerData& playerData) {
    // The place comes from the player's data, not from the arena record, and act calls this only
    // when a mission is handed over. The fortress fills no planet slot, hence position 0.
    return {.type = ItemType::ARENA_TYPE,
            .galaxy = playerData.fortressPos.galaxy,
            .system = playerData.fortressPos.system,
            .position = 0};
}

void act(Kit& kit, Command command, const ArenaRecord& arena) {
    using enum MissionNeed;
    const PlayerData& playerData = kit.game.playerData;
    // Tells the player to join an alliance when that is what is missing, so callers only have to
    // stop on false.
    const auto inAlliance = [&] {
        if (!lacksAlliance(playerData))
            return true;
        kit.noticeView.tell(kit.game.lang.sentence_join_alliance_first);
        return false;
    };
    const auto send = [&](int missionId, bool needsProbe) {
        // The order matters: shipyard, alliance, then the probe for spying alone. The first need
        // that fails ends the chain, and the later ones are not asked about.
        if (checkNeeds(kit, {shipyard}) && inAlliance() && (!needsProbe || checkNeeds(kit, {probe})))
            handOver(kit, placeOf(fortressTarget(playerData)), missionId, UnitID::FORTRESS_TYPE, false,
                     false);
    };
    switch (command) {
    case attack: return send(mission::ATTACK, false);
    case acs: return send(mission::ACS, false);
    case spy: return send(mission::SPY, true);
    case status:
        if (inAlliance())
            kit.game.user.getFortressData();
        return;
    // No alliance is asked for here, unlike for the status; whether this command is offered at all
    // is up to fortressCommands.
    case manage: return kit.game.user.getFortressManageData();
    case titles: return showTitles(kit, arena);
    case history: return showHistory(kit, arena);
    case tips: return showTips(kit, arena);
    default: return;
    }
}

} // namespace

void fillFortressDetail(ItemDetail& detail, const ArenaRecord& arena) {
    Kit& kit = detail.kit;
    const Lang& lang = kit.game.lang;
    const PlayerData& playerData = kit.game.playerData;
    detail.setTitle(arena.name, arena.name);

    // Any state other than 1 is shown as peace.
    const bool atWar = arena.state == 1;
    // Buttons are added in the order of the list, which runs from top to bottom.
    for (const Command command : fortressCommands(playerData, arena)) {
        // The holder defends its fortress with the same mission that others attack it with.
        const std::string label =
            command == attack && isConqueror(playerData, arena) ? lang.word_deploy : labelOf(lang, command);
        // The kit is held by reference and must outlive the button; the record is copied, as the
        // caller's may be gone by the time of a press. For the holder only the label differs: the
        // command passed on is still attack.
        detail.addButton(
            label, lookOf(command).icon, [&kit, command, arena] { act(kit, command, arena); },
            lookOf(command).red);
    }

    detail.addNote(lang.phrase_conqueror_alliance);
    detail.addNote(arena.conqueror.empty() ? "N/A" : arena.conqueror, COLOR_WHITE);
    detail.addNote(atWar ? lang.phrase_war_time_left : lang.phrase_peace_time_left,
                   atWar ? COLOR_RED : COLOR_GREEN);
    // Once the end has passed the countdown is left out, though its heading stays: with an end at
    // 1000, a clock at 940 counts down from 60, one at 1000 from 0, and one at 1001 shows none.
    if (const Seconds left = arena.end_ts - kit.game.platform.clock.now(); left >= 0)
        detail.addCountDown(left);
}

} // namespace vantrel
