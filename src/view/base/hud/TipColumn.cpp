/*
 * Draws the column of status icons at the left edge, some with a strip of text that slides out
 * beside them. drawTipIcons builds every row hidden and has to run first, since the other methods
 * work on the groups it stores in tips. refresh then shows or hides the rows by the player data
 * and writes the captions, while toggleFlag moves a strip in or out. A caption is kept even while
 * its strip is hidden, and is put on screen when the strip opens.
 */
#include "view/base/hud/TipColumn.h"

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/base/hud/OperationView.h"

namespace vantrel {
namespace {

using enum SideButton;

// A row with hasFlag false gets no strip, so toggleFlag is meant for the others.
struct TipRow {
    SideButton kind;
    std::string_view picture;
    bool hasFlag;
};

/// The defence row keeps its place but stays hidden: the server queues defences with the ships.
constexpr TipRow tipRows[] = {
    {shield, "res/ui/shield.png", true},        {research, "res/ui/research_tip_icon.png", true},
    {build, "res/ui/build_tip_icon.png", true}, {defense, "res/ui/defense_tip.png", true},
    {fleet, "res/ui/ship_tip_icon.png", false}, {radar, "res/ui/radar_tip_icon.png", false},
};
constexpr Point firstRowAt{15, 55};
constexpr double tipIconGap = 55;
constexpr double tipIconX = 18, tipIconY = 23;
constexpr ButtonStyle tipButton{.size = {44, 44}, .soundType = SoundName::calculateSound};
/// A long screen's safe area begins this far in, and the column may reach a little beyond it.
constexpr double notchWidth = 44, safeAreaOverhang = 20;

/// A strip is placed by its right end, and lies just low enough to clear the title bars.
constexpr double tipFlagStartX = -110, tipFlagX = 320, tipFlagY = 27;
// This comes to 40. A strip left of it counts as hidden, even in the middle of a slide.
constexpr double hiddenBelowX = tipFlagStartX + 150;
// Reaches leftwards from the origin, which makes the group's x the right end of the strip.
constexpr Rect flagArea{-277, -12, 277, 24};
/// The buildings' name plates would show through the strip's own picture.
constexpr Color flagBacking{12, 48, 84, 215};
constexpr Size flagEdge{2, 24};
constexpr Point flagTextAt{-268, 0};
constexpr TextStyle flagStyle = type::light(14, COLOR_WHITE, anchor::left);
// From -268 the text may run to -8, so it stays inside the strip.
constexpr double flagTextWidth = 260;
constexpr Millis slideTime = 200;

} // namespace

void TipColumn::drawTipIcons(const Group& parent) {
    const Group building_status_parent = parent.addGroup();
    Point at = firstRowAt;
    for (const TipRow& row : tipRows) {
        Tip& tip = tips[row.kind] = {building_status_parent.addGroup(at)};
        // Added before the button, so the strip slides beneath the icon.
        if (row.hasFlag)
            addFlag(tip);
        kit.pictureButton(tip.group, row.picture, tipButton, {tipIconX + edgeShift(), tipIconY},
                          [this, kind = row.kind] { hud.clickSideButton(kind); })
            .setNoActiveImg();
        tip.group.setVisible(false);
        // Advances for hidden rows too, so each icon has a fixed place: the fleet, fifth in the
        // table, is always at 55 + 4 * 55 = 275.
        at.y += tipIconGap;
    }
}

void TipColumn::addFlag(Tip& tip) const {
    tip.flag = tip.group.addGroup({tipFlagStartX, tipFlagY});
    tip.flag.addRect(flagArea, flagBacking);
    tip.flag.addImage(picture::mask, flagArea);
    tip.flag.addRect({}, flagEdge, COLOR_LIGHT_BLUE);
    tip.text = tip.flag.addText("", flagTextAt, flagStyle);
    tip.flag.setAlpha(0);
    // showTip goes by this visibility, not by the alpha, to decide whether the text needs setting.
    tip.flag.setVisible(false);
}

void TipColumn::refresh() {
    const Game& game = kit.game;
    const PlayerData& player = game.playerData;
    if (player.shield_left_time > 0) {
        showTip(shield, game.lang.phrase_planet_protector_remain + ' ' +
                            game.stringUtil.formatTime(player.shield_left_time));
    } else {
        tips[shield].group.setVisible(false);
    }
    refreshOrder(research, player.itemInResearchBuildQueue());
    refreshOrder(build, player.itemInFleetBuildQueue());
    tips[fleet].group.setVisible(!player.routes.empty());
    tips[radar].group.setVisible(player.radarAlarm);
}

void TipColumn::refreshOrder(SideButton kind, const std::optional<QueuedOrder>& order) {
    // No order hides the row, whereas an order without a running time leaves both the row and its
    // caption untouched.
    if (!order)
        return tips[kind].group.setVisible(false);

    const Game& game = kit.game;
    const UnitRecord* unit = game.playerData.getItemInfo(order->element);
    // An order whose time is up keeps its last words until the server says what became of it.
    if (!unit || unit->left_time <= 0)
        return;
    // Research names the level being worked towards, so a unit at level 4 reads "Lv.5". The sum is
    // made in 64 bits, so it cannot overflow a smaller level type. Other orders give the number of
    // units left.
    const std::string amount = kind == research ? "Lv." + std::to_string(unit->level + std::int64_t{1})
                                                : std::to_string(order->unitsLeft);
    showTip(kind, game.lang.unit(order->element).name + " (" + amount + ")   " +
                      game.stringUtil.formatTime(unit->left_time));
}

void TipColumn::showTip(SideButton kind, std::string caption) {
    Tip& tip = tips[kind];
    tip.group.setVisible(true);
    tip.caption = std::move(caption);
    // A hidden strip is spared the fitting of its text at each refresh, because toggleFlag sets
    // the latest caption before showing it.
    if (tip.flag.isVisible())
        DisplayUtil::setFittedText(tip.text, tip.caption, flagStyle, flagTextWidth);
}

void TipColumn::toggleFlag(SideButton kind) {
    const Tip& tip = tips[kind];
    const Group flag = tip.flag;
    // Stops a slide in progress, so that the new one starts from where the strip is. Tapped at x =
    // 100 while opening, it turns back; at x = -50 it goes on opening.
    flag.cancelAnimations();
    if (flag.x() < hiddenBelowX) {
        DisplayUtil::setFittedText(tip.text, tip.caption, flagStyle, flagTextWidth);
        flag.setVisible(true);
        flag.animate({.time = slideTime, .x = tipFlagX + edgeShift(), .alpha = 1});
    } else {
        // Hidden only when the slide is over, so that the strip can be seen fading on its way out.
        const auto hide = [flag] { flag.setVisible(false); };
        flag.animate({.time = slideTime, .x = tipFlagStartX, .alpha = 0, .onComplete = hide});
    }
}

double TipColumn::edgeShift() const {
    const SystemInfo& screen = kit.game.systemInfo;
    // With an offsetX of 0 on a long screen this gives 44 - 20 = 24. The icons and the open strips
    // use the same shift and so keep their distance.
    return screen.isiPhoneXLikeScreen ? screen.offsetX + notchWidth - safeAreaOverhang : 0;
}

} // namespace vantrel
