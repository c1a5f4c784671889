#include "journeys/CellSteps.h"

#include <algorithm>
#include <span>

#include "model/screens/IStarView.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/StarView.h"

namespace vantrel {
namespace {

constexpr Millis fillTime = 1200, panelTime = 600, fillStep = 200;

/// What both maps keep in place over the moving map.
constexpr std::string_view fixedKeys[] = {
    "res/ui/showbookmark_btn.png",
    "res/ui/backhome_btn.png",
    "res/ui/switch_mode_btn_star.png",
    "res/ui/switch_mode_btn_planet.png",
    "res/ui/switch_mode_btn_territory.png",
    "res/ui/small_minimap_bg.png",
    "res/ui/coords_bg.png",
    "res/ui/chat_bar_bg.png",
    "res/ui/mail_op_btn.png",
    "res/ui/planet_op_btn.png",
    "res/ui/territory_top_panel_bg.png",
    "res/ui/starview_top_res_bg.png",
    "res/ui/fleet_tip_icon.png",
    "res/ui/fleet_tip_enemy.png",
};
/// What a detail is drawn of, on either map.
constexpr std::string_view detailParts[] = {
    "res/ui/space_item_info_bg.png",
    "res/ui/space_item_info_bg_l.png",
    "res/ui/space_item_info_npc_refresh_bg.png",
    "res/ui/item_ops_bg.png",
    "res/ui/item_ops_btn.png",
    "res/ui/item_ops_red_btn.png",
};

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool isAmong(std::span<const std::string_view> paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
}

} // namespace

void openStarMap(Journey& player) {
    player.wait(3500);
    player.pressImage("res/ui/galaxy_icon_actived.png");
    player.wait(fillTime);
}

Point itemPoint(Journey& player, const GSP& at) {
    const auto& map = player.game().screens.starView;
    // Fleets aim at the mine and at a nebula's outpost one slot lower than where they are drawn.
    const int aimedAt = at.planet == 9 ? 10 : at.planet == 10 ? 0 : at.planet;
    const Point inLayer = SolarSystem::coordsToPos(at.galaxy, at.system, aimedAt, map->xGap(), map->yGap(),
                                                   player.playerData().fortressPos);
    return map->systemLayer().localToContent(inLayer);
}

void openItem(Journey& player, const GSP& at) {
    const auto& map = player.game().screens.starView;
    map->removeItemDetail();
    if (map->centre() != SystemCoord{at.galaxy, at.system}) {
        map->jumpToCoords(at.galaxy, at.system);
        player.wait(fillTime);
    }
    // A fleet that arrives nearby has the map draw its system anew, which then waits for its data.
    const auto* star = dynamic_cast<const StarView*>(map.operator->());
    for (Millis waited = 0; star && waited < fillTime; waited += fillStep) {
        const SolarSystem* cell = star->findTargetSolarSystem(at.galaxy, at.system);
        if (!cell || cell->solarSystemItemFilled())
            break;
        player.wait(fillStep);
    }
    player.tap(itemPoint(player, at));
    player.wait(panelTime);
}

testing::AssertionResult detailClearOfFixedKeys(Journey& player) {
    const StageContents seen = player.look();
    // The screens under the map still count as drawn: only what lies over its backdrop is the map's.
    const auto backdrop =
        std::ranges::find(seen.images, std::string("res/ui/starview_bg.png"), &SeenObject::content);
    if (backdrop == seen.images.end())
        return testing::AssertionFailure() << "no big map is open";
    int parts = 0;
    for (const SeenObject& part : seen.images) {
        if (!isAmong(detailParts, part.content))
            continue;
        ++parts;
        for (const SeenObject& key : seen.images) {
            if (key.order > backdrop->order && isAmong(fixedKeys, key.content) &&
                overlaps(part.shown, key.shown))
                return testing::AssertionFailure()
                       << part.content << " at " << part.shown.x << "," << part.shown.y << " overlaps "
                       << key.content << " at " << key.shown.x << "," << key.shown.y;
        }
    }
    if (parts == 0)
        return testing::AssertionFailure() << "no detail is open";
    return testing::AssertionSuccess();
}

void closeDetail(Journey& player) {
    player.game().screens.starView->removeItemDetail();
    player.wait(panelTime);
}

} // namespace vantrel
