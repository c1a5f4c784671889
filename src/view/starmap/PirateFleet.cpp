/*
 * Keeps a ship looping across the star map and, on a tap, builds a panel from playerData.pirate.
 * The ship and the panel both hang from the map layer that showPirateFleet stores, so that call
 * has to come before the panel is opened. Each opening clears the previous panel and level picker
 * and reads the pirate's data anew. From the panel, the player either asks the server for a pirate
 * of another level or goes on to the fleet wizard with the mission already filled in.
 */
#include "view/starmap/PirateFleet.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IFleetView.h"
#include "model/state/PlayerData.h"
#include "util/Guards.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Size shipSize{84, 84};

// As the vision detail: at the right edge, at mid height, sliding in.
constexpr double rightInset = 156;
constexpr Millis slideTime = 400;
// With the origin in the middle, x runs from -150 to 150 and y from -115 to 115; the places below
// have to stay within that.
constexpr Size panelSize{300, 230};

// From the panel's middle.
constexpr Point titleAt{-130, -90};
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr double titleWidth = 160;
constexpr double countDownGap = 8;
constexpr double panelMargin = 14;
constexpr Point dangerAt{-130, -66};
constexpr TextStyle dangerStyle = type::medium(13, COLOR_WHITE, anchor::left);
constexpr Point dropTitleAt{-130, -42};
constexpr TextStyle dropTitleStyle = type::light(13, COLOR_LIGHT_BLUE, anchor::left);
constexpr double dropTitleWidth = 250;
// Five drops stand at x = -106, -52, 2, 56 and 110; the fifth button, 44 wide, ends at 132, inside
// the panel's edge at 150.
constexpr double dropsY = 2, firstDropX = -106, dropGap = 54;
constexpr ButtonStyle dropButton{.size = {44, 44}, .isShowVisualEffect = false};
constexpr TextStyle dropCountStyle = type::medium(12, COLOR_WHITE);
constexpr double dropCountY = 32;
constexpr double tooltipRise = 30;
constexpr double buttonsY = 88;
constexpr ButtonStyle searchButton{"res/ui/p_search_btn.png", {110, 40}};
constexpr ButtonStyle attackButton{"res/ui/p_attack_btn.png", {110, 40}};
constexpr double searchX = -66, attackX = 66;

// Pirates are fought at a place of their own, outside the universe.
constexpr int pirateGalaxy = 299, pirateSystem = 299, piratePosition = 8;
constexpr Millis emptyToastTime = 800;

} // namespace

void PirateFleet::showPirateFleet(const Group& mapLayer, bool again) {
    // `again` counts only while there is a ship; without one, a new ship is made all the same. A
    // ship that is reused stays in its old layer, and `mapLayer` is ignored.
    if (!again || !pirate_ship) {
        layer = mapLayer;
        pirate_ship.remove();
        pirate_ship = layer.addImage("res/ship/pirate_ship.png", crossingStart, shipSize);
        // The ship fills a diagonal of its picture; the clear corners let taps through to the map.
        pirate_ship.setHitOnlyWhereDrawn();
        pirate_ship.onTap([this] { showPirateInfoDetail(); });
    } else {
        clearPiratePanel();
    }
    // The crossing under way has to stop first, or it would go on moving the ship while the new
    // one starts.
    pirate_ship.cancelAnimations();
    pirate_ship.setPosition(crossingStart);
    cross();
}

// Flies one lap and starts the next from its own completion, so the ship loops until its
// animations are cancelled.
void PirateFleet::cross() {
    // Half a point a frame: at a step every other frame it looks as smooth.
    pirate_ship.animate({.time = crossingTime,
                         .x = crossingEnd.x,
                         .y = crossingEnd.y,
                         .beat = slowBeat,
                         .onComplete = [this] {
                             // The next lap runs from wherever the ship stands; left at
                             // crossingEnd, it would have no way to go.
                             pirate_ship.setPosition(crossingStart);
                             cross();
                         }});
}

void PirateFleet::clearPiratePanel() {
    pirateInfoLayer.remove();
    // The picker hangs from the map layer's parent, not from the panel, so removing the panel does
    // not take it along.
    destroyAdjustBar();
}

void PirateFleet::showPirateInfoDetail() {
    clearPiratePanel();
    const PirateInfo& pirate = kit.game.playerData.pirate;
    // drawDrops dereferences the list without a check and relies on this return. A list that is
    // there but empty still opens the panel, without drops.
    if (!pirate.dropItemlist)
        return kit.toolsView.showToastMsg("Hello Galaxy.", {.delay = emptyToastTime});

    const Rect screen = kit.game.systemInfo.actualArea();
    pirateInfoLayer = layer.addGroup({screen.right() + rightInset, screen.centre().y});
    pirateInfoLayer.onTouch([this](const TouchEvent&) {
        kit.toolsView.destroyTooltip();
        return true;
    });
    // The group starts 156 beyond the edge and stops 156 inside it; with half a panel being 150,
    // that leaves a margin of 6.
    pirateInfoLayer.animate({.time = slideTime, .easing = Easing::outExpo, .x = screen.right() - rightInset});
    addGlass(pirateInfoLayer, "res/ui/vision_info_bg_l.png", {}, panelSize);

    const Text title =
        DisplayUtil::addFittedText(pirateInfoLayer, pirate.name + " Lv." + std::to_string(pirate.level) + " ",
                                   titleAt, titleStyle, titleWidth);
    if (pirate.left_time > 0) {
        // Follows the title's real width: a title 100 wide puts the countdown at -130 + 100 + 8 =
        // -22 and leaves it 150 - 14 + 22 = 158.
        const double x = titleAt.x + title.width() + countDownGap;
        kit.countDowns.show(pirateInfoLayer, pirate.left_time, {x, titleAt.y - titleStyle.size / 2},
                            CountDownStyle::STORE_ITEM_STYLE,
                            {.maxWidth = panelSize.width / 2 - panelMargin - x});
    }
    // Other values of danger show no label.
    if (pirate.danger == 1)
        pirateInfoLayer.addText("[Danger]", dangerAt, dangerStyle.colored(COLOR_RED));
    else if (pirate.danger == 2)
        pirateInfoLayer.addText("[Weak]", dangerAt, dangerStyle.colored(COLOR_GREEN));
    DisplayUtil::addFittedText(pirateInfoLayer, withColon(kit.game.lang, kit.game.lang.phase_possible_drop),
                               dropTitleAt, dropTitleStyle, dropTitleWidth);
    drawDrops(dropsY);

    kit.button(pirateInfoLayer, searchButton, {searchX, buttonsY}, [this] { showLevelPicker(); });
    kit.button(pirateInfoLayer, attackButton, {attackX, buttonsY}, [this] { attack(); });
}

void PirateFleet::drawDrops(double y) {
    double x = firstDropX;
    for (const DropItem& drop : *kit.game.playerData.pirate.dropItemlist) {
        // A name from the server becomes a picture only when it is a plain file name.
        if (!isPlainFileName(drop.img))
            continue;
        const Point at{x, y};
        // The tap comes later, when the list may have been replaced, so the callback keeps its own
        // copy of the name and place.
        kit.pictureButton(pirateInfoLayer, "res/store_item/" + drop.img, dropButton, at,
                          [this, at, name = drop.name] {
                              kit.toolsView.ShowTooltip(pirateInfoLayer, at - Point{0, tooltipRise}, name);
                          })
            .setNoActiveImg();
        pirateInfoLayer.addText("x" + std::to_string(drop.num), at + Point{0, dropCountY}, dropCountStyle);
        // Reached only for a drop that was drawn, so a skipped one leaves no hole in the row.
        x += dropGap;
    }
}

void PirateFleet::showLevelPicker() {
    // Repeated taps on the search button replace the picker instead of stacking a second one.
    destroyAdjustBar();
    adjustBar.show(layer.parent(), {.title = kit.game.lang.phase_pirate_level,
                                    .min = 1,
                                    .max = kit.game.playerData.pirate.max,
                                    .value = 1,
                                    .onOk = [this](std::int64_t level) {
                                        kit.game.user.getPirate(static_cast<int>(level));
                                    }});
}

void PirateFleet::attack() {
    const Game& game = kit.game;
    // The mission is set before the wizard starts. Its level is read at the tap, so it is that of
    // the pirate held at that moment.
    game.screens.fleetView->setMissionInfo({.mission = UnitID::mission::ATTACK,
                                            .galaxy = pirateGalaxy,
                                            .system = pirateSystem,
                                            .planet = piratePosition,
                                            .type = UnitID::PLANET_TYPE,
                                            .targlv = game.playerData.pirate.level});
    game.screens.fleetView->start(FleetMode::MODE_SEND);
}

} // namespace vantrel
