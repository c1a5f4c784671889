/*
 * Lists the detected fleets with their route and a countdown, and opens the ships of the one
 * tapped. show begins with showBlank, which makes the layer that the list, the empty message and
 * the ship list are all added to. showFleetDetail steps from incomingList into the ship list, so
 * it needs showFleetsList to have run first; the rows it creates are what call it.
 */
#include "view/galaxy/DetectRadarFleetView.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/galaxy/MapFrame.h"
#include "view/kit/Places.h"
#include "view/kit/ShipList.h"

namespace vantrel {
namespace {

constexpr ButtonStyle rowButton{"res/ui/shipoverview_row_bg.png", {515, 50}};
constexpr double rowHeight = 55, listPadding = 5;
constexpr TextStyle emptyStyle = type::body(20, COLOR_LIGHT_CYAN);

// From a row's middle.
constexpr double startX = -245, startWidth = 95, targetWidth = 180;
constexpr TextStyle routeStyle = type::bold(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr Point arrivalAt{88, 0};
constexpr double arrivalWidth = 158;

// Compared with a fleet's reachtime when its ships are opened: 299 gives imminentColor, 300 the
// usual blue.
constexpr Seconds imminent = 300;
constexpr Color imminentColor{255, 120, 160};

} // namespace

void DetectRadarFleetView::showBlank() {
    layer = kit.contentView.show(lang.phrase_detected_fleets, parent);
}

void DetectRadarFleetView::show(const std::vector<DetectedFleet>& fleets) {
    showBlank();
    // Set on both paths, so an empty list also clears an alarm raised by an earlier one.
    playerData.radarAlarm = !fleets.empty();
    if (!fleets.empty())
        return showFleetsList(fleets);
    const Rect area = kit.contentView.listArea();
    // Uses the row's width as its limit, so a long translation stays as wide as the list's rows
    // would be.
    DisplayUtil::addFittedText(layer, lang.sentence_no_detected_fleet, area.centre(), emptyStyle,
                               rowButton.size.width);
}

void DetectRadarFleetView::showFleetsList(const std::vector<DetectedFleet>& fleets) {
    incomingList = layer.addScrollView(kit.contentView.listArea(), {.padding = listPadding});
    const Point rowMiddle{incomingList.width() / 2, rowHeight / 2};
    for (const DetectedFleet& fleet : fleets) {
        // The row keeps a copy of the fleet, because the caller's vector may be gone by the time
        // of the tap.
        const Button row = kit.button(incomingList.addRow(rowHeight), rowButton, rowMiddle,
                                      [this, fleet] { showFleetDetail(fleet); });
        row.setDraggableLayer(incomingList);
        addRoute(row.layer(), fleet);
        kit.countDowns.show(row.layer(), fleet.reachtime, arrivalAt, CountDownStyle::DETECT_RADAR_STYLE,
                            {.maxWidth = arrivalWidth});
    }
}

void DetectRadarFleetView::addRoute(const Group& row, const DetectedFleet& fleet) {
    std::string target = coordsText(fleet.endGalaxy, fleet.endSystem, fleet.endPlanet);
    // Inserts the kind before the last character, so a text of the form [1:2:3] becomes
    // [1:2:3:Moon]. The text must not be empty, or size() - 1 would wrap and insert would throw.
    target.insert(target.size() - 1,
                  ":" + (fleet.endType == UnitID::MOON_TYPE ? lang.word_moon_noun : lang.word_planet_noun));

    double x = startX;
    // Draws one part of the route and moves x on by the width it really took, so the next part
    // follows directly. The width passed in is a limit for that part alone, and a short start
    // leaves no gap before the arrow.
    const auto append = [&](const std::string& text, Color color, double width) {
        x += DisplayUtil::addFittedText(row, text, {x, 0}, routeStyle.colored(color), width).width();
    };
    append(coordsText(fleet.startGalaxy, fleet.startSystem, fleet.startPlanet), signalRed, startWidth);
    append(" ==> ", routeStyle.color, startWidth);
    append(playerData.planetCoordToName(fleet.endGalaxy, fleet.endSystem, fleet.endPlanet) + " " + target,
           signalGreen, targetWidth);
}

void DetectRadarFleetView::showFleetDetail(const DetectedFleet& fleet) {
    // The colour is chosen once, at the tap, and does not change while the list stays open.
    const ScrollView fleetShipList =
        addShipList(game, layer, kit.contentView.listArea(), fleet.FleetList,
                    fleet.reachtime < imminent ? imminentColor : COLOR_LIGHT_BLUE);
    kit.contentView.stepInto(incomingList, fleetShipList);
}

} // namespace vantrel
