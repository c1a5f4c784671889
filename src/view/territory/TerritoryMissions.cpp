/*
 * Draws the part of an open territory detail that the player acts on: the column of order buttons
 * beside the cell, and the sheet of tips that one of them opens. Which orders appear is settled by
 * territory::ordersOf; this code gives them their look, place and tap. drawMenu needs the
 * itemOpsMenuLayer that open has just made, and leaves menu and menuBottom for keepOnScreen, which
 * runs after it.
 */
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/BigMapDetails.h"
#include "view/kit/BigMapOrders.h"
#include "view/kit/Kit.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryDetail.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// From the cell's centre; the menu's column of orders stands to the right of the cell.
constexpr double buttonPitch = 40, menuWidth = 180;
constexpr ButtonStyle orderButton{"res/ui/item_ops_btn.png", {152, 36}, type::medium(15, COLOR_LIGHT_CYAN)};
constexpr ButtonStyle redOrderButton{"res/ui/item_ops_red_btn.png", {152, 36}, type::medium(15, COLOR_WHITE)};
constexpr Size orderIconSize{24, 24};
constexpr double orderIconX = -56;

// The tips sheet, from the content's top.
constexpr Size tipsArea{635, 270};
constexpr double tipsTop = 115, tipsWrap = 520, headingToText = 25, textToHeading = 40;

} // namespace

void TerritoryDetail::drawMenu(Territory& cell) {
    Kit& kit = map.sharedKit();
    const Lang& lang = kit.game.lang;
    const TerritoryInfo& record = cell.info();
    // The arena test comes first, as in the detail's title, so a cell that passes both tests
    // counts as a fortress in both places.
    const auto kind = cell.isArena()    ? territory::CellKind::fortress
                      : cell.isNebula() ? territory::CellKind::nebula
                                        : territory::CellKind::other;
    const auto orders = territory::ordersOf(kind, record, isLeader(kit.game.playerData));
    menu = itemOpsMenuLayer.addGroup({menuX, 0});
    const Image background = menu.addImage("res/ui/item_ops_bg.png", Point{}, Size{menuWidth, 1});
    const SystemCoord at = cell.coord();
    const int type = record.outpost_type;
    // With infoTop at -51, three orders stand at -31, 9 and 49 and y ends at 89, so the background
    // is 140 high and centred on 19.
    double y = infoTop + buttonPitch / 2;
    for (const Command order : orders) {
        const CommandLook& look = lookOf(order);
        // The tap keeps copies of the coordinate and outpost type, not the cell or its record,
        // because the map may replace the cell while the menu is still shown.
        kit.button(menu, look.red ? redOrderButton : orderButton, {0, y}, labelOf(lang, order),
                   [this, &kit, order, at, type, fortress = kind == territory::CellKind::fortress] {
                       if (order == Command::tips)
                           return showTips(fortress);
                       actOnOutpost(kit, order, at, type, MissionTypes::recorded);
                   });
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

void TerritoryDetail::showTips(bool fortress) {
    Kit& kit = map.sharedKit();
    const SystemInfo& info = kit.game.systemInfo;
    double height = tipsArea.height, top = tipsTop;
    // What the height loses is twice what the top gains, so the sheet shrinks about its own
    // middle: an offsetY of 10 gives a height of 210 from 145, still centred on 250.
    if (info.isIpad) {
        height -= 2 * info.offsetY + 40;
        top += info.offsetY + 20;
    }
    // From the content's top, which the tablet's own margin has already moved.
    const Rect area{info.actualArea().centre().x - tipsArea.width / 2, top, tipsArea.width, height};
    if (!fortress)
        return showExploreTips(kit, map.layer().parent(), area);

    const Lang& lang = kit.game.lang;
    const Group panel = kit.contentView.show(lang.phrase_tips_for_fortress, map.layer().parent());
    if (!panel)
        return;
    const ScrollView scroll = panel.addScrollView(area);
    const TextStyle text = type::body(16, COLOR_WHITE, anchor::topLeft).wrapped(tipsWrap);
    const TextStyle heading = type::medium(18, COLOR_LIGHT_BLUE, anchor::topLeft);
    const Group content = scroll.content();
    // A first text 60 high stands at 35, which puts the second heading at 135.
    double y = 10;
    // A heading's text starts a fixed step below it; the next heading keeps clear of the whole text.
    const auto add = [&](std::string_view words, const TextStyle& style, bool isHeading) {
        const Text shown = content.addText(words, {(tipsArea.width - tipsWrap) / 2, y}, style);
        y += isHeading ? headingToText : shown.neededHeight() + textToHeading;
    };
    add(lang.word_overview, heading, true);
    add(lang.sentence_overview_for_fortress, text, false);
    add(lang.phrase_rules_fortress_battle, heading, true);
    add(lang.sentence_rules_fortress_battle, text, false);
    add(lang.word_rewards, heading, true);
    add(lang.sentence_fortress_reward_1of2, text, false);
    // The extent is known only after the last text is measured, and it includes the 40 points left
    // below that text.
    scroll.setContentExtent(y);
}

} // namespace vantrel
