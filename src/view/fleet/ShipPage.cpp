/*
 * Lets the player pick how many ships of each kind fly, on a scrolling grid of cells. show
 * rebuilds the grid and fills shipInfo, which holds the drawn texts of each ship along with its
 * available and chosen numbers. A tap on a cell goes through onSelectShip to the shared adjust
 * bar, and its answer comes back to adjustFleet, which updates the cell and the fleet size line.
 * FleetView reads the result through counts, chosen and troopNum; the action button only calls the
 * callback it was given.
 */
#include "view/fleet/ShipPage.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/fleet/WizardFrame.h"
#include "view/kit/Captions.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;
using DisplayUtil::setFittedText;

constexpr int columns = 4;
// Four columns of 188 make a list 752 wide. Cells are 6 smaller than the pitch both ways, which is
// the gap seen between them.
constexpr Size cellPitch{188, 136};
constexpr double listTop = 10, listFoot = 62, listPadding = 4;
constexpr Size cellSize{182, 130};
constexpr char cellPicture[] = "res/ui/ship_bg.png", highlightedCellPicture[] = "res/ui/ship_hl_bg.png";

// From a cell's centre.
constexpr Point nameAt{0, -50}, shipAt{0, -1}, availableAt{-78, 46}, selectAt{37, 46};
constexpr Size shipSize{86, 86}, selectBoxSize{90, 26};
constexpr TextStyle nameStyle = type::medium(15, COLOR_LIGHT_CYAN);
constexpr TextStyle availableStyle = type::light(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle selectStyle = type::medium(17);
// The available number ends at -78 + 66 = -12, just before the select box, whose left edge is 37 -
// 45 = -8.
constexpr double nameWidth = 160, availableWidth = 66, selectWidth = 78;
constexpr double absentAlpha = 0.45;

constexpr Size sizeBar{500, 30};
constexpr double sizeBarY = 25, sizeBarRoom = 34, sizeTextWidth = 400, topBarHeight = 60;
constexpr TextStyle sizeStyle = type::light(16, COLOR_LIGHT_CYAN);
constexpr ButtonStyle infoButton{"res/ui/fs_info.png", {28, 28}};
/// Its sources of fleet size show above the info button, over the top bar, where they hide no ship.
constexpr Point infoOffset{222, 0}, tooltipOffset{222, -46};

// Civil ships come first, then battle ships, each in its list's order. Ships without a record in
// the player's data are dropped, and drawCell relies on that when it reads the record unchecked.
std::vector<UnitEntry> prepareShipData(const Game& game) {
    std::vector<UnitEntry> ships;
    for (const UnitList* list : {&game.units.civilShip, &game.units.battleShip}) {
        std::ranges::copy_if(*list, std::back_inserter(ships), [&game](const UnitEntry& ship) {
            return ship.id != UnitID::SOLAR_SATELLITE && game.playerData.getItemInfo(ship.id);
        });
    }
    return ships;
}

} // namespace

ShipPage::ShipPage(Kit& kit, AdjustBar& adjustBar) : kit(kit), adjustBar(adjustBar), bookmarks(kit, *this) {}

void ShipPage::show(const Group& wizard, ShipPageOptions chosenOptions) {
    page.remove();
    // The cells hold texts and images of the removed page. Clearing them also sets the choice back
    // to nothing.
    shipInfo.clear();
    // Kept in a member because the callbacks read the limit and the move cost long after this
    // call.
    options = std::move(chosenOptions);
    const Panel panel = addWizardPage(kit, wizard, options.onBack);
    page = panel.layer;

    // The size line pushes the list down and shortens it by the same amount: in a body from 0 to
    // 408 the list starts at 10 and is 336 high, or starts at 44 and is 302 high with the line.
    const double top = panel.body.y + listTop + (options.MaxFleetSize ? sizeBarRoom : 0);
    const double width = columns * cellPitch.width;
    drawFleetList({contentCentre.x - width / 2, top, width, panel.body.bottom() - listFoot - top});
    if (options.MaxFleetSize)
        drawFleetSizeLine(panel);

    // Kept for adjustFleet, which points its hint at this button.
    actionAt = rightFoot(panel);
    kit.button(page, button::step, actionAt, options.actionLabel, options.onAction);
    kit.button(page, button::step, leftFoot(panel), kit.game.lang.phrase_my_fleets,
               [this, at = leftFoot(panel)] {
                   // The bar and the tooltip are closed before the bookmarks open over the page.
                   adjustBar.destroy();
                   kit.toolsView.destroyTooltip();
                   bookmarks.onClickBookmarkBtn(page, at);
               });
}

void ShipPage::drawFleetList(Rect area) {
    page.addImage("res/ui/infoview_bg2.png",
                  Rect::around(area.centre(), {area.width + 2 * listPadding, area.height + listPadding}));
    const ScrollView list = page.addScrollView(area);
    int index = 0;
    for (const UnitEntry& ship : prepareShipData(kit.game)) {
        const int row = index / columns, column = index % columns;
        // The sixth ship has index 5, so row 1 and column 1, and its centre is at 282, 204. The
        // content then reaches 272, enough for two rows.
        drawCell(list.content(), ship, {(column + 0.5) * cellPitch.width, (row + 0.5) * cellPitch.height});
        list.setContentExtent((row + 1) * cellPitch.height);
        ++index;
    }
    // Comes last, as the hints look up the cells that the loop has just entered.
    drawHints(list.content());
}

void ShipPage::drawCell(const Group& list, const UnitEntry& ship, Point at) {
    const Group group = list.addGroup(at);
    Cell& cell = shipInfo[ship.id];
    cell.at = at;
    // Never negative, which the clamp in onSelectShip needs for its upper bound.
    cell.available_num = std::max<std::int64_t>(kit.game.playerData.getItemInfo(ship.id)->available, 0);
    cell.background = group.addImage(cellPicture, {}, cellSize);
    const Image picture = group.addImage(ship.imageSrc, shipAt, shipSize);
    addFittedText(group, kit.game.lang.unit(ship.id).name, nameAt, nameStyle, nameWidth);
    group.addImage("res/ui/select_num_bg.png", selectAt, selectBoxSize);
    cell.availableText = group.addText("", availableAt, availableStyle);
    cell.selectText = group.addText("", selectAt, selectStyle);
    showCounts(cell);
    if (cell.available_num == 0) {
        picture.setGreyscale(true);
        picture.setAlpha(absentAlpha);
    }
    // The id is copied because the list of entries lives only as long as the loop in
    // drawFleetList.
    group.onTap([this, id = ship.id] { onSelectShip(id); });
}

void ShipPage::showCounts(const Cell& cell) {
    // Shows what stays behind: of 20 ships with 5 chosen it says 15. available_num itself keeps
    // the full 20.
    setFittedText(cell.availableText, std::to_string(cell.available_num - cell.select_num), availableStyle,
                  availableWidth);
    setFittedText(cell.selectText, std::to_string(cell.select_num), selectStyle, selectWidth);
    cell.selectText.setColor(cell.select_num > 0 ? COLOR_YELLOW : COLOR_CYAN);
}

void ShipPage::drawHints(const Group& list) {
    // Beside the ship, inside its cell: the cells leave no room between them.
    const auto pointAt = [&](int shipId, HintKey key, int mission) {
        // A ship the player has no record of has no cell, and so gets no hint.
        if (const auto cell = shipInfo.find(shipId); cell != shipInfo.end())
            pointAtMission(kit, list, key,
                           {.box = Rect::around(list.localToContent(cell->second.at + shipAt), shipSize),
                            .side = Side::right,
                            .orElse = {Side::left},
                            .within = cell->second.background.bounds()},
                           mission);
    };
    pointAt(UnitID::SPY_PROBE, HintKey::TUTORIAL_12_FLEETVIEW_SPY_HINT, UnitID::mission::SPY);
    pointAt(UnitID::RECYCLER_SHIP, HintKey::TUTORIAL_18_FLEETVIEW_RECYCLE_HINT, UnitID::mission::RECYCLE);
}

void ShipPage::drawFleetSizeLine(const Panel& panel) {
    const auto hideTooltip = [this](const TouchEvent&) {
        kit.toolsView.destroyTooltip();
        return false;
    };
    const Rect screen = kit.game.systemInfo.actualArea();
    // Invisible, but made to take touches, so that a tap beside the tooltip at the top of the
    // screen closes it.
    const Shape topBar = page.addRect({screen.x, screen.y, screen.width, topBarHeight}, Color{}.withAlpha(0));
    topBar.setHitTestable(true);
    topBar.onTouch(hideTooltip);

    const Point at{contentCentre.x, panel.body.y + sizeBarY};
    page.addImage("res/ui/fs_bar.png", at, sizeBar).onTouch(hideTooltip);
    fleetSizeText = page.addText("", at, sizeStyle);
    showFleetSize();

    kit.button(page, infoButton, at + infoOffset, [this, at] {
        const Lang& lang = kit.game.lang;
        // Read at the tap and not at the drawing, so the tooltip has the planet's current figures.
        const PlanetInfo& planet = kit.game.playerData.planetInfo;
        const std::string sources =
            labelled(lang, lang.unit(UnitID::SHIPYARD).name,
                     "+" + std::to_string(planet.shipyard_fleetsize)) +
            "\r\n" + labelled(lang, lang.word_flagship, "+" + std::to_string(planet.fs_fleetsize));
        kit.toolsView.ShowTooltip(page, at + tooltipOffset, sources, {}, TooltipStyle::large);
    });
}

void ShipPage::showFleetSize() {
    // Without a limit drawFleetSizeLine was not called, so there is no line to write to.
    // adjustFleet calls this in either case.
    if (!options.MaxFleetSize)
        return;
    const Lang& lang = kit.game.lang;
    const std::string cost = std::to_string(options.moveCost);
    setFittedText(fleetSizeText,
                  shareText(lang, lang.phase_fleetsize, troopNum(), *options.MaxFleetSize) + "  " +
                      fillIn(lang.phrase_fleet_move_cost, cost),
                  sizeStyle, sizeTextWidth);
    // Only a bookmark can pass the limit, and only the server refuses it.
    fleetSizeText.setColor(troopNum() > *options.MaxFleetSize ? COLOR_ORANGE : sizeStyle.color);
}

void ShipPage::onSelectShip(int shipId) {
    kit.toolsView.destroyTooltip();
    for (const auto& [id, cell] : shipInfo)
        cell.background.setPicture(id == shipId ? highlightedCellPicture : cellPicture);

    // Only a drawn cell leads here, so the ship is in shipInfo; at would throw for any other.
    const Cell& cell = shipInfo.at(shipId);
    std::int64_t most = cell.available_num;
    // The ship's own choice is added back, since the new number replaces it. With a limit of 100
    // and 80 chosen, 30 of them this ship, it may go up to 50. If a bookmark has passed the limit
    // the sum can be negative, and 0 is offered.
    if (options.MaxFleetSize)
        most = std::clamp<std::int64_t>(*options.MaxFleetSize - troopNum() + cell.select_num, 0, most);
    adjustBar.show(page, {.title = kit.game.lang.unit(shipId).name,
                          .max = most,
                          .value = cell.select_num,
                          .onOk = [this, shipId](std::int64_t value) { adjustFleet(value, shipId); }});
}

// Stores the value as given and replaces the earlier one; the upper bound is set in onSelectShip.
// Ships that are not on the page are ignored.
void ShipPage::adjustFleet(std::int64_t value, int shipId) {
    const auto cell = shipInfo.find(shipId);
    if (cell == shipInfo.end())
        return;
    cell->second.select_num = value;
    showCounts(cell->second);
    showFleetSize();
    // From the empty middle of the foot row.
    pointAtMission(kit, page, HintKey::TUTORIAL_12_FLEETVIEW_NEXT_HINT,
                   {.box = Rect::around(page.localToContent(actionAt), button::step.size),
                    .side = Side::left,
                    .orElse = {Side::above}},
                   UnitID::mission::SPY);
}

void ShipPage::resetAllShipNumber() {
    for (const auto& [id, cell] : shipInfo)
        adjustFleet(0, id);
}

// Every ship on the page gets an entry, even with a count of 0. Readers that want only the flying
// ships must leave those out, as MissionPage::drawFleet does.
UnitCounts ShipPage::counts() const {
    UnitCounts ships;
    for (const auto& [id, cell] : shipInfo)
        ships[id] = cell.select_num;
    return ships;
}

std::int64_t ShipPage::chosen(int shipId) const {
    const auto cell = shipInfo.find(shipId);
    return cell == shipInfo.end() ? 0 : cell->second.select_num;
}

// Added up anew at each call, so no running total has to be kept in step with the cells.
std::int64_t ShipPage::troopNum() const {
    std::int64_t sum = 0;
    for (const auto& [id, cell] : shipInfo)
        sum += cell.select_num;
    return sum;
}

// Tells a ship that is not on the page, which gives no value, from one that is shown with 0
// available. chosen gives 0 for both.
std::optional<std::int64_t> ShipPage::available(int shipId) const {
    const auto cell = shipInfo.find(shipId);
    return cell == shipInfo.end() ? std::nullopt : std::optional(cell->second.available_num);
}

} // namespace vantrel
