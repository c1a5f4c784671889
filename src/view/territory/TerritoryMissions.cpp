#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryDetail.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

using territory::Order;

// From the cell's centre; the menu's column of orders stands to the right of the cell.
constexpr double buttonPitch = 40, menuWidth = 180;
constexpr ButtonStyle orderButton{"res/ui/item_ops_btn.png", {152, 36}, type::medium(15, COLOR_LIGHT_CYAN)};
constexpr ButtonStyle redOrderButton{"res/ui/item_ops_red_btn.png", {152, 36}, type::medium(15, COLOR_WHITE)};
constexpr Size orderIconSize{24, 24};
constexpr double orderIconX = -56;

/// An order's button, and the mission it hands to the wizard; the last two send no fleet.
struct OrderLook {
    Order order;
    std::string Lang::*label;
    std::string_view icon;
    bool red;
    int mission = 0;
    int position = 0;
};
constexpr OrderLook orderLooks[] = {
    {Order::occupy, &Lang::word_occupy, "res/ui/star_view_panel_attack_btn.png", true,
     UnitID::mission::ATTACK},
    {Order::attack, &Lang::word_attack, "res/ui/star_view_panel_attack_btn.png", true,
     UnitID::mission::ATTACK},
    {Order::acs, &Lang::word_acs, "res/ui/star_view_panel_acs_btn.png", true, UnitID::mission::ACS},
    {Order::spy, &Lang::word_spy, "res/ui/star_view_panel_spy_btn.png", false, UnitID::mission::SPY},
    {Order::deploy, &Lang::word_deploy, "res/ui/star_view_panel_deploy_btn.png", false,
     UnitID::mission::ALLIANCE_DEPLOY},
    {Order::buildFort, &Lang::word_build_fort, "res/ui/star_view_panel_fort_btn.png", false,
     UnitID::mission::BUILD},
    {Order::explore, &Lang::word_explore, "res/ui/explore_icon.png", false, UnitID::mission::EXPLORE,
     UnitID::EXPLORE_PLANET_ID},
    {Order::abandon, &Lang::word_abandon_territory, "res/ui/star_view_abandon.png", false},
    {Order::tips, &Lang::word_tips, "res/ui/explore_tips_icon.png", false},
};

// The tips sheet, from the content's top.
constexpr Size tipsArea{635, 270};
constexpr double tipsTop = 115, tipsWrap = 520, headingToText = 25, textToHeading = 40;

} // namespace

void TerritoryDetail::drawMenu(Territory& cell) {
    Kit& kit = map.sharedKit();
    const Lang& lang = kit.game.lang;
    const TerritoryInfo& record = cell.info();
    const auto kind = cell.isArena()    ? territory::CellKind::fortress
                      : cell.isNebula() ? territory::CellKind::nebula
                                        : territory::CellKind::other;
    const bool leader = kit.game.playerData.alliance_iamowner == AllianceRole::owner;
    const auto orders = territory::ordersOf(kind, record, leader);
    menu = itemOpsMenuLayer.addGroup({menuX, 0});
    const Image background = menu.addImage("res/ui/item_ops_bg.png", Point{}, Size{menuWidth, 1});
    const SystemCoord at = cell.coord();
    const int type = record.outpost_type;
    double y = infoTop + buttonPitch / 2;
    for (const Order order : orders) {
        const OrderLook& look = *std::ranges::find(orderLooks, order, &OrderLook::order);
        Action action;
        if (order == Order::abandon) {
            action = [&kit, at] {
                kit.game.playerData.showNotice(
                    {.title = kit.game.lang.word_notice,
                     .text = kit.game.lang.sentence_abandon_confirm,
                     .style = NoticeStyle::STYLE_YESNO,
                     .callback = [&kit, at] { kit.game.user.abandonSystem(at.galaxy, at.system); }});
            };
        } else if (order == Order::tips) {
            action = [this, fortress = kind == territory::CellKind::fortress] { showTips(fortress); };
        } else {
            action = [this, at, type, mission = look.mission, position = look.position] {
                startMission(at, mission, position, type);
            };
        }
        kit.button(menu, look.red ? redOrderButton : orderButton, {0, y}, lang.*look.label,
                   std::move(action));
        menu.addImage(look.icon, {orderIconX, y}, orderIconSize);
        y += buttonPitch;
    }
    // From the top of the menu to one step below the last button.
    const double top = infoTop, bottom = y;
    background.setSize({menuWidth, bottom - top});
    background.setPosition({0, (top + bottom) / 2});
    background.toBack();
    menuBottom = bottom;
}

void TerritoryDetail::startMission(SystemCoord cell, int mission, int position, int type) {
    Kit& kit = map.sharedKit();
    if (!checkNeeds(kit, {MissionNeed::shipyard}))
        return;
    kit.game.screens.fleetView->setMissionInfo(
        {.mission = mission, .galaxy = cell.galaxy, .system = cell.system, .planet = position, .type = type});
    kit.game.screens.fleetView->show();
}

void TerritoryDetail::showTips(bool fortress) {
    Kit& kit = map.sharedKit();
    const Lang& lang = kit.game.lang;
    const SystemInfo& info = kit.game.systemInfo;
    const Group panel = kit.contentView.show(
        fortress ? lang.phrase_tips_for_fortress : lang.phrase_explore_tips, map.layer().parent());
    if (!panel)
        return;
    double height = tipsArea.height, top = tipsTop;
    if (info.isIpad) {
        height -= 2 * info.offsetY + 40;
        top += info.offsetY + 20;
    }
    // From the content's top, which the tablet's own margin has already moved.
    const ScrollView scroll =
        panel.addScrollView({info.actualArea().centre().x - tipsArea.width / 2, top, tipsArea.width, height});
    const TextStyle text = type::body(16, COLOR_WHITE, anchor::topLeft).wrapped(tipsWrap);
    const TextStyle heading = type::medium(18, COLOR_LIGHT_BLUE, anchor::topLeft);
    const Group content = scroll.content();
    double y = 10;
    // A heading's text starts a fixed step below it; the next heading keeps clear of the whole text.
    const auto add = [&](std::string_view words, const TextStyle& style, bool isHeading) {
        const Text shown = content.addText(words, {(tipsArea.width - tipsWrap) / 2, y}, style);
        y += isHeading ? headingToText : shown.neededHeight() + textToHeading;
    };
    if (fortress) {
        add(lang.word_overview, heading, true);
        add(lang.sentence_overview_for_fortress, text, false);
        add(lang.phrase_rules_fortress_battle, heading, true);
        add(lang.sentence_rules_fortress_battle, text, false);
        add(lang.word_rewards, heading, true);
        add(lang.sentence_fortress_reward_1of2, text, false);
    } else {
        add(lang.sentence_explore_tips_1of5 + "\n\n" + lang.sentence_explore_tips_2of5 + "\n\n" +
                lang.sentence_explore_tips_3of5 + "\n\n" + lang.sentence_explore_tips_4of5 + "\n\n" +
                lang.sentence_explore_tips_5of5,
            text, false);
    }
    scroll.setContentExtent(y);
}

} // namespace vantrel
