/*
 * Draws what stands on the base map: cannons, buildings with their animations and labels, pads on
 * the free slots, and the tutorial's arrow. showBuildings tears the layer down and rebuilds it,
 * while refreshBuildings first compares a fresh BuildingsLook with the one last drawn and, if they
 * match, only moves the count-downs on. Both take their buildings from standingBuildings, and
 * lookOfBuildings must test the same conditions as the drawing methods. Widgets of a construction
 * go into buildingStuffTable for updateTimeLabel; a touch on a picture only notes its target,
 * which the map's callback consumes.
 */
#include <algorithm>
#include <set>
#include <span>

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/base/BaseHints.h"
#include "view/base/MainView.h"

namespace vantrel {
namespace {

using namespace UnitID;

/// Slots are measured from the corner of a content-sized window in the middle of the map.
constexpr Point slotOrigin = Point{Map::size.width, Map::size.height} * 0.5 - contentCentre;
// Slot numbers count from 1. On the moon the loops start at heldBackSlotOnMoon + 1 = 2, so slot 1
// gets neither a building nor a pad there.
constexpr int resourceSlotOnPlanet = 1, resourceSlotOnMoon = 6, heldBackSlotOnMoon = 1;
// The order counts: the first free slot wins, so with 5 and 7 taken and 11 free, 11 is the
// preferred one.
constexpr int preferredSlots[] = {5, 7, 11, 13, 14, 8};
constexpr Size platformSize{166, 166};
/// What a building or a pad shows of its picture, as shares of its width and height.
constexpr Size buildingBody{0.55, 0.55}, padBody{0.8, 0.5};

// The shadow is measured from the lifted gate, so it lands at slot + (-10, -80).
constexpr Point warpGateLift{0, -300}, warpGateShadowOffset{-10, 220};
constexpr Size warpGateShadowSize{80, 56};

constexpr TextStyle labelStyle = type::medium(16);
constexpr Point nameAt{0, 83}, timeAt{0, 15}, progressAt{0, 42};
constexpr double namePlateMargin = 50, timePlateMargin = 20, timePlateHeight = 40, shortestProgress = 100;

constexpr Cannon cannons[] = {{{-284, 104}}, {{986, -99}, 5500}, {{403, 186}, 4500}};
constexpr Robot robot_1{{377, 433}, {270, 488}, 3000}, robot_2{{377, 433}, {335, 550}, 2800};
constexpr int secondRobotLevel = 4;

/// What plays whenever the building stands.
constexpr std::pair<int, WorkSprite> steadyWork[] = {
    {CRYSTAL_MINE, work::CrystalWork},      {FUSION_REACTOR, work::Sparks},
    {ROBOTICS_FACTORY, work::Arm_Work},     {ALLIANCE_DEPOT, work::Radar_Work},
    {ALLIANCE_BASE, work::Radar_Work},      {SHIPYARD, work::Shipyard_Light},
    {METAL_STORAGE, work::MetalStore_Work}, {DEUTERIUM_STORAGE, work::GasStore_Work},
    {NANITE_FACTORY, work::Nanite_Work},    {CRYSTAL_STORAGE, work::CrystalStore_Work},
    {ARRAY_RADAR, work::Detect_Radar_Work}, {SOLAR_PLANT, work::Solar_Work},
    {DEUTERIUM_MINE, work::Smokes},         {METAL_MINE, work::Melts},
    {MOON_BASE, work::Base_Work},           {WARP_GATE, work::Swirl},
};

Size pictureSize(int id) {
    switch (id) {
    case ARRAY_RADAR:
    case DETECT_RADAR: return {200, 220};
    case METAL_STORAGE: return {205, 205};
    case ROBOTICS_FACTORY: return {230, 230};
    case WARP_GATE: return {150, 150};
    default: return {Buildings::buidingWidth, Buildings::buildingHeight};
    }
}

/// The second picture lacks the part that the building's animation moves.
bool alwaysShowsSecondPicture(int id) {
    return id == ROBOTICS_FACTORY || id == ALLIANCE_DEPOT || id == ALLIANCE_BASE || id == ARRAY_RADAR;
}

} // namespace

// Walks the fixed table rather than the player's records, so the table sets the drawing order, and
// an id without a record is skipped. The pointers lead to table entries and to the records
// playerData returned; both callers use them at once and keep none.
std::vector<std::pair<const Buildings::Detail*, const BuildingRecord*>> MainView::standingBuildings() const {
    using Details = std::span<const Buildings::Detail>;
    const bool onMoon = isOnMoon();
    const Details details =
        onMoon ? Details(Buildings::buildingsDetailOnMoon) : Details(Buildings::buildingsDetail);
    // The range test below guards the unchecked slots[pos_index - 1] in showBuildings: a pos_index
    // of 0 is left out everywhere, and 1 also on the moon.
    const int firstSlot = onMoon ? heldBackSlotOnMoon + 1 : 1;
    const int lastSlot =
        static_cast<int>(onMoon ? Buildings::buildingsPosOnMoon.size() : Buildings::buildingsPos.size());

    // The list names the missile silo twice, under both names of its id.
    std::vector<std::pair<const Buildings::Detail*, const BuildingRecord*>> standing;
    std::set<int> drawn;
    for (const Buildings::Detail& detail : details) {
        const BuildingRecord* building = playerData.getBuildInfo(detail.id);
        if (building && building->pos_index >= firstSlot && building->pos_index <= lastSlot &&
            drawn.insert(detail.id).second)
            standing.emplace_back(&detail, building);
    }
    return standing;
}

// A state that changes the drawing has to be in here, or refreshBuildings would leave an outdated
// map standing. The time left is not part of it, since each count-down step would then force a
// rebuild.
MainView::BuildingsLook MainView::lookOfBuildings() const {
    BuildingsLook look{.onMoon = isOnMoon(), .cannons = playerData.planetInfo.planet_type == PLANET_TYPE};
    std::set<int> occupied;
    for (const auto& [detail, building] : standingBuildings()) {
        const bool queued = playerData.posInBuildQueue(detail->id) >= 0;
        // Covers just the animations that start and stop with the player's state; those in
        // steadyWork follow from id and level, which the look holds anyway.
        const bool working = detail->id == SHIPYARD
                                 ? playerData.itemInFleetBuildQueue() || playerData.isRepairRunning()
                             : detail->id == RESEARCH_LAB ? playerData.itemInResearchBuildQueue().has_value()
                             : detail->id == DETECT_RADAR ? isRadarRunning(*building)
                                                          : false;
        // totalTime matters because the progress bar divides by the total stored when it was
        // drawn, so a changed total needs a redraw.
        look.standing.push_back(
            {.id = detail->id,
             .posIndex = building->pos_index,
             .level = building->level,
             .queued = queued,
             .totalTime = !queued             ? 0
                          : building->destroy ? building->downgrade_time
                                              : building->upgrade_time,
             .working = working,
             .pointedAt = building->level > 0 && !queued && tutorialPointsAt(playerData, *building),
             .name = lang.unit(detail->id).name});
        occupied.insert(building->pos_index);
    }
    const int firstSlot = look.onMoon ? heldBackSlotOnMoon + 1 : 1;
    const int lastSlot =
        static_cast<int>(look.onMoon ? Buildings::buildingsPosOnMoon.size() : Buildings::buildingsPos.size());
    // Needs the finished `occupied`. The result is the array's end when every preferred slot is
    // taken, so it is compared with std::end before it is read.
    const auto* preferred =
        std::ranges::find_if(preferredSlots, [&](int slot) { return !occupied.contains(slot); });
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        if (!occupied.contains(slot))
            look.padsPointedAt.push_back(tutorialPointsAtPlatform(
                playerData, slot == (look.onMoon ? resourceSlotOnMoon : resourceSlotOnPlanet),
                preferred != std::end(preferredSlots) && *preferred == slot));
    return look;
}

void MainView::refreshBuildings() {
    if (shownLook != lookOfBuildings() || !buildingsLayer.exists())
        return showBuildings();
    // The count-downs go on from the times just sent.
    for (const auto& [id, stuff] : buildingStuffTable)
        if (const BuildingRecord* building = playerData.getBuildInfo(id))
            updateTimeLabel(building->left_time, id);
}

void MainView::showBuildings() {
    // Emptied before the drawing so that pointAt can set it anew; comparing old and new at the end
    // moves the map only for an arrow that has appeared or changed place.
    const std::optional<Point> oldArrowPlace = std::exchange(arrowPlace, std::nullopt);
    buildingsLayer.remove();
    buildingsLayer = mapLayer.addGroup(slotOrigin);
    // The entries hold widgets of the layer just removed; drawConstruction fills the table again
    // for queued buildings.
    buildingStuffTable.clear();
    shownLook = lookOfBuildings();

    using Slots = std::span<const Point>;
    const bool onMoon = isOnMoon();
    const Slots slots = onMoon ? Slots(Buildings::buildingsPosOnMoon) : Slots(Buildings::buildingsPos);
    const int firstSlot = onMoon ? heldBackSlotOnMoon + 1 : 1;
    const int lastSlot = static_cast<int>(slots.size());

    if (playerData.planetInfo.planet_type == PLANET_TYPE)
        for (const Cannon& cannon : cannons)
            animations.show(buildingsLayer, cannon);

    std::set<int> occupied;
    for (const auto& [detail, building] : standingBuildings()) {
        drawBuilding(*detail, *building, slots[building->pos_index - 1]);
        occupied.insert(building->pos_index);
    }

    const auto* preferred =
        std::ranges::find_if(preferredSlots, [&](int slot) { return !occupied.contains(slot); });
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        if (!occupied.contains(slot))
            drawPlatform(slot, slots[slot - 1], preferred != std::end(preferredSlots) && *preferred == slot);

    // Some slots lie beyond the screen's edge. An arrow that stays put leaves the map to the player.
    if (arrowPlace && arrowPlace != oldArrowPlace)
        map.reveal(slotOrigin + *arrowPlace);
}

void MainView::drawBuilding(const Buildings::Detail& detail, const BuildingRecord& building, Point slot) {
    const int id = detail.id;
    // The gate's picture, animations, arrow and labels all follow the lift, while its tap target
    // keeps the plain slot number.
    const Point at = id == WARP_GATE ? slot + warpGateLift : slot;
    if (id == WARP_GATE)
        buildingsLayer.addImage("res/ui/small_shadow.png", at + warpGateShadowOffset, warpGateShadowSize);

    const std::string imageSrc(detail.imageSrc);
    const bool second = alwaysShowsSecondPicture(id) || (id == DETECT_RADAR && isRadarRunning(building));
    const Group picture = buildingsLayer.addGroup(at);
    picture.addImage(imageSrc + (second ? "2.png" : ".png"), {}, pictureSize(id))
        .setMask("res/mask/mask_for_building.png");
    // The target gets the first picture's name even where the second one is drawn, such as for a
    // running radar.
    makeTappable(picture, {id, building.pos_index, imageSrc + ".png"});

    const bool queued = playerData.posInBuildQueue(id) >= 0;
    if (queued)
        animations.show(buildingsLayer, work::Upgrade_Work, at);
    if (building.level > 0)
        showWork(building, at);
    if (building.level > 0 && !queued && tutorialPointsAt(playerData, building))
        pointAt(at, picture, buildingBody);

    // Made after the animations so that the labels lie above them; as a group of its own, it also
    // confines the plates' toBack() to the labels.
    const Group labels = buildingsLayer.addGroup(at);
    if (queued)
        drawConstruction(labels, building);
    if (id != WARP_GATE)
        drawNamePlate(labels, building);
}

void MainView::drawConstruction(const Group& labels, const BuildingRecord& building) {
    const Text time = labels.addText(stringUtil.formatTime(building.left_time), timeAt, labelStyle);
    const Image plate = labels.addImage("res/ui/disabled_alliance_kickout_btn.png", timeAt,
                                        Size{time.width() + timePlateMargin, timePlateHeight});
    plate.toBack();
    buildingStuffTable[building.type_id] = {
        building.destroy ? building.downgrade_time : building.upgrade_time, time, plate,
        labels.addProgress(progressAt, shortestProgress)};
    // Must follow the table entry, which updateTimeLabel looks up by type_id; it sets the first
    // progress and fits the bar to the text.
    updateTimeLabel(building.left_time, building.type_id);
}

void MainView::BuildingStuff::fitTo(const std::string& time) const {
    time_text.setText(time);
    // Measured after setText, so it is the new text's width. A text 60 wide gives a plate of 80
    // and a bar held at 100; one 100 wide gives 120 for both.
    const double width = time_text.width() + timePlateMargin;
    plate.setSize({width, timePlateHeight});
    progressView.setSize({std::max(width, shortestProgress), progressView.height()});
}

void MainView::drawNamePlate(const Group& labels, const BuildingRecord& building) {
    const Text name = labels.addText(
        lang.unit(building.type_id).name + " Lv." + std::to_string(building.level), nameAt, labelStyle);
    labels
        .addImage(Buildings::descImgSrc, nameAt,
                  Size{name.width() + namePlateMargin, Buildings::descImgHeight})
        .toBack();
}

// drawBuilding calls this just for levels above 0. The state tests in the switch must match
// `working` in lookOfBuildings, or an animation would not start or stop on a refresh.
void MainView::showWork(const BuildingRecord& building, Point at) {
    for (const auto& [id, sprite] : steadyWork)
        if (id == building.type_id)
            animations.show(buildingsLayer, sprite, at);

    switch (building.type_id) {
    case CRYSTAL_MINE:
        animations.start_to_work(buildingsLayer, robot_1);
        if (building.level >= secondRobotLevel)
            animations.start_to_work(buildingsLayer, robot_2);
        break;
    case SHIPYARD:
        if (playerData.itemInFleetBuildQueue() || playerData.isRepairRunning())
            animations.show(buildingsLayer, work::Shipyard_Work, at);
        break;
    case RESEARCH_LAB:
        if (playerData.itemInResearchBuildQueue())
            animations.show(buildingsLayer, work::Lab_Work, at);
        break;
    case DETECT_RADAR:
        if (isRadarRunning(building))
            animations.show(buildingsLayer, work::Detect_Radar_Work, at);
        break;
    }
}

void MainView::drawPlatform(int posIndex, Point slot, bool preferred) {
    const bool forResources = posIndex == (isOnMoon() ? resourceSlotOnMoon : resourceSlotOnPlanet);
    const Group platform = buildingsLayer.addGroup(slot);
    const Image pad = platform.addImage(
        forResources ? "res/ui/platform_res.png" : "res/ui/platform_normal.png", {}, platformSize);
    makeTappable(platform, {0, posIndex});
    if (tutorialPointsAtPlatform(playerData, forResources, preferred))
        pointAt(slot, pad, padBody);
}

void MainView::pointAt(Point place, const Node& target, Size body) {
    // A picture is larger than what it shows. The map is crowded with names: whichever side leaves most room.
    const Rect picture = target.bounds();
    // Bounds of 166 by 166 with padBody give a box of 132.8 by 83 around the same centre, so the
    // arrow is placed against the visible part rather than the picture's rim.
    const Rect box =
        Rect::around(picture.centre(), {picture.width * body.width, picture.height * body.height});
    // A hint that is not shown leaves arrowPlace alone, so the map does not move for it.
    if (kit.hintView.show(buildingsLayer, HintKey::TUTORIAL_BUILD_ON_MAP_HINT,
                          {.box = box, .orElse = {Side::left, Side::right, Side::below}}))
        arrowPlace = place;
}

void MainView::makeTappable(const Group& picture, BuildingTarget target) {
    // Each picture goes beneath those made before it, so pads, drawn last, end up under the
    // buildings.
    picture.toBack();
    // The touch goes on to the map, which decides whether it was a tap; so the lowest target wins.
    picture.onTouch([this, target = std::move(target)](const TouchEvent& touch) {
        // Only noted here; the map's callback in the constructor opens the target if the touch
        // proves a tap, and clears it either way.
        if (touch.phase == TouchPhase::began)
            targetBuilding = target;
        return false;
    });
}

// One test serves the look, the choice of picture and the animation, so the three cannot disagree.
bool MainView::isRadarRunning(const BuildingRecord& radar) const {
    return radar.status == 1 && !playerData.isDetectRadarLowEnergy();
}

} // namespace vantrel
