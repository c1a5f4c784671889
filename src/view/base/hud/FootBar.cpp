/*
 * Lays out the row of menu buttons at the bottom of the base's display from one table, with a mail
 * button and three badges beside it. `build` draws everything once, and `addButtons` records in
 * `foot_btnX` where each button landed. The badges and `buttonArea` read that map, so the buttons
 * have to come first. Later calls of `refresh` touch only the badges' visibility. Taps on the row
 * go to `hud.clickFootBar`, while the mail button asks the mail view directly.
 */
#include "view/base/hud/FootBar.h"

#include "model/data/Lang.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/base/hud/HudParts.h"
#include "view/base/hud/OperationView.h"

namespace vantrel {
namespace {

using enum FootIndex;

// The two x positions belong to two layouts, with and without flagships. An empty `xWithout`
// leaves the item out of the second one.
struct FootItem {
    FootIndex index;
    std::string_view picture;
    std::string Lang::*label;
    double xWithFlagships;
    std::optional<double> xWithout;
    double labelShift = 0;
};

// Crew has no place without flagships: eight buttons become seven, and the others have x positions
// of their own to close the gap.
constexpr FootItem foot_items[] = {
    {PLANET_IDX, "res/ui/planets_icon_actived.png", &Lang::word_planets, 127, 167},
    {GALAXY_IDX, "res/ui/galaxy_icon_actived.png", &Lang::word_galaxy, 202, 242},
    {SHIP_IDX, "res/ui/fleets_icon_actived.png", &Lang::word_fleets, 276, 316, 5},
    {CREW_IDX, "res/ui/crew_icon_actived.png", &Lang::word_crews, 353, {}},
    {ALLIANCE_IDX, "res/ui/operation_view_alliance.png", &Lang::word_alliance, 432, 393},
    {STORE_IDX, "res/ui/store_actived.png", &Lang::word_store, 511, 472},
    {RANK_IDX, "res/ui/rank_icon_actived.png", &Lang::word_rank, 591, 551},
    {SETTING_IDX, "res/ui/settngs_icon_actived.png", &Lang::word_settings, 668, 631},
};
constexpr double foot_btnY = 442;
constexpr ButtonStyle footButton{
    .size = {64, 64}, .label = type::light(12, COLOR_LIGHT_CYAN), .labelOffset = {0, 25}, .labelWidth = 70};

/// Centred on the screen's edge, so that only its upper half shows.
constexpr Point dockAt{400, 480};
// Centred on y 480 with a height of 183, the dock begins at 388.5, a little above the buttons,
// whose top edge is 442 - 32 = 410.
constexpr Size dockWithFlagships{771, 183}, dockWithout{700, 183};

constexpr Point mailAt{666, 368};
constexpr Point mailBadgeOffset{20, -12};
constexpr double badgeOffsetX = 15, badgeY = 418;

} // namespace

void FootBar::build(const Group& parent) {
    const bool flagshipMode = kit.game.playerData.flagship_mode;
    // Positions inside this group are local to it and leave `offsetY` out, which is why
    // `buttonArea` converts them before it gives them away.
    foot_bar = parent.addGroup({0, -kit.game.systemInfo.offsetY});
    foot_bar.swallowTouches();
    foot_bar.addImage("res/ui/foot_bar.png", dockAt, flagshipMode ? dockWithFlagships : dockWithout);
    addButtons(flagshipMode);
    kit.button(foot_bar, {hud::mailPicture, hud::mailButtonSize}, mailAt,
               [this] { kit.game.screens.mailView->getNewMail(); })
        .setNoActiveImg();

    newMailIcon = addBadge(hud::alertBadgePicture, mailAt + mailBadgeOffset);
    // The store and the alliance have a place in both layouts, so these lookups find an entry that
    // `addButtons` made. With flagships the store's badge is at x 511 + 15 = 526, without them at
    // 487.
    promoteIcon = addBadge("res/ui/salesoff.png", {foot_btnX[STORE_IDX] + badgeOffsetX, badgeY});
    allianceNoticeIcon = addBadge(hud::alertBadgePicture, {foot_btnX[ALLIANCE_IDX] + badgeOffsetX, badgeY});
}

void FootBar::addButtons(bool flagshipMode) {
    const Lang& lang = kit.game.lang;
    // The bar can be built again in the other mode. An entry for crew left from the flagship
    // layout would make `buttonArea` report a button that is not there.
    foot_btnX.clear();
    for (const FootItem& item : foot_items) {
        const std::optional<double> x = flagshipMode ? item.xWithFlagships : item.xWithout;
        if (!x)
            continue;
        foot_btnX[item.index] = *x;
        ButtonStyle style = footButton;
        style.labelOffset.x += item.labelShift;
        // In flagship mode the fleet button is labelled for the flagship, in step with
        // `clickFootBar`, which then opens the flagship view.
        kit.pictureButton(foot_bar, item.picture, style, {*x, foot_btnY},
                          [this, index = item.index] { hud.clickFootBar(index); })
            .setLabel(flagshipMode && item.index == SHIP_IDX ? lang.word_flagship_short : lang.*item.label);
    }
}

Image FootBar::addBadge(const Picture& picture, Point at) const {
    return foot_bar.addImage(picture, at, hud::badgeSize);
}

void FootBar::refresh() {
    const PlayerData& player = kit.game.playerData;
    newMailIcon.setVisible(player.isNewMailExist);
    promoteIcon.setVisible(player.hasPromotion);
    allianceNoticeIcon.setVisible(player.alignAllianceRequest > 0 || player.joinAllianceRequest > 0 ||
                                  player.acsInvitation > 0 || player.allyNewLog > 0);
}

std::optional<Rect> FootBar::buttonArea(FootIndex index) const {
    const auto x = foot_btnX.find(index);
    // `foot_btnX` keeps its entries when the display is taken down, so the group is tested as
    // well.
    if (x == foot_btnX.end() || !foot_bar)
        return {};
    return Rect::around(foot_bar.localToContent({x->second, foot_btnY}), footButton.size);
}

} // namespace vantrel
