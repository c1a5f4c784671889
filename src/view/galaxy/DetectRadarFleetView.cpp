#include "view/galaxy/DetectRadarFleetView.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr ButtonStyle rowButton{"res/ui/shipoverview_row_bg.png", {515, 50}};
constexpr double rowHeight = 55, listPadding = 5;
constexpr TextStyle emptyStyle = type::body(20, COLOR_LIGHT_CYAN);

// From a row's middle.
constexpr double startX = -245, startWidth = 95, targetWidth = 180;
constexpr TextStyle routeStyle = type::bold(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr Color startColor{255, 84, 72}, targetColor{98, 230, 138};
constexpr Point arrivalAt{88, 0};
constexpr double arrivalWidth = 158;

constexpr Point shipAt{-220, 0}, shipNameAt{-184, 0}, countAt{240, 0};
constexpr Size shipSize{48, 48};
constexpr TextStyle shipName = type::bold(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle countStyle = type::bold(18, COLOR_LIGHT_BLUE, anchor::right);
constexpr double shipNameWidth = 240, countWidth = 170;
constexpr Seconds imminent = 300;
constexpr Color imminentColor{255, 120, 160};

Point rowMiddle(const ScrollView& list) {
    return {list.width() / 2, rowHeight / 2};
}

} // namespace

void DetectRadarFleetView::showBlank() {
    layer = kit.contentView.show(lang.phrase_detected_fleets, parent);
}

void DetectRadarFleetView::show(const std::vector<DetectedFleet>& fleets) {
    showBlank();
    playerData.radarAlarm = !fleets.empty();
    if (!fleets.empty())
        return showFleetsList(fleets);
    const Rect area = kit.contentView.listArea();
    DisplayUtil::addFittedText(layer, lang.sentence_no_detected_fleet, area.centre(), emptyStyle,
                               rowButton.size.width);
}

ScrollView DetectRadarFleetView::addList() {
    return layer.addScrollView(kit.contentView.listArea(), {.padding = listPadding});
}

void DetectRadarFleetView::showFleetsList(const std::vector<DetectedFleet>& fleets) {
    incomingList = addList();
    for (const DetectedFleet& fleet : fleets) {
        const Button row = kit.button(incomingList.addRow(rowHeight), rowButton, rowMiddle(incomingList),
                                      [this, fleet] { showFleetDetail(fleet); });
        row.setDraggableLayer(incomingList);
        addRoute(row.layer(), fleet);
        kit.countDowns.show(row.layer(), fleet.reachtime, arrivalAt, CountDownStyle::DETECT_RADAR_STYLE,
                            {.maxWidth = arrivalWidth});
    }
}

void DetectRadarFleetView::addRoute(const Group& row, const DetectedFleet& fleet) {
    std::string target = coordsText(fleet.endGalaxy, fleet.endSystem, fleet.endPlanet);
    target.insert(target.size() - 1,
                  ":" + (fleet.endType == UnitID::MOON_TYPE ? lang.word_moon_noun : lang.word_planet_noun));

    double x = startX;
    const auto append = [&](const std::string& text, Color color, double width) {
        x += DisplayUtil::addFittedText(row, text, {x, 0}, routeStyle.colored(color), width).width();
    };
    append(coordsText(fleet.startGalaxy, fleet.startSystem, fleet.startPlanet), startColor, startWidth);
    append(" ==> ", routeStyle.color, startWidth);
    append(playerData.planetCoordToName(fleet.endGalaxy, fleet.endSystem, fleet.endPlanet) + " " + target,
           targetColor, targetWidth);
}

void DetectRadarFleetView::showFleetDetail(const DetectedFleet& fleet) {
    incomingList.setVisible(false);
    const ScrollView fleetShipList = addList();
    kit.contentView.closeBtnCallback = [this, fleetShipList] {
        fleetShipList.remove();
        incomingList.setVisible(true);
        kit.contentView.closeBtnCallback = {};
    };

    const TextStyle count = fleet.reachtime < imminent ? countStyle.colored(imminentColor) : countStyle;
    for (const auto& [shipId, number] : fleet.FleetList) {
        const Group row = fleetShipList.addRow(rowHeight).addGroup(rowMiddle(fleetShipList));
        row.addImage(rowButton.picture, {}, rowButton.size);
        if (const std::string picture = playerData.getShipImgSrc(shipId); !picture.empty())
            row.tryImage(picture, shipAt, shipSize);
        DisplayUtil::addFittedText(row, lang.unit(shipId).name, shipNameAt, shipName, shipNameWidth);
        DisplayUtil::addFittedText(row, lang.word_num + ": " + std::to_string(number), countAt, count,
                                   countWidth);
    }
}

} // namespace vantrel
