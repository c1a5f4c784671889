/*
 * Draws the wizard's mission page as a table of rows beside a strip of the ships, and keeps what
 * the player sets there. show rebuilds everything from the preview in the game state and from
 * missionInfo, which FleetView owns and fills; the draw methods run from top to bottom because
 * each row is placed by nextRowY. Taps on the boxes open the shared adjust bar, whose callbacks
 * write to choices. A new speed also calls onSpeedChanged, which brings another preview and
 * another show. FleetView reads the choices through speedStep, stay and load when it sends.
 */
#include "view/fleet/MissionPage.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/Json.h"
#include "util/MathUtil.h"
#include "util/StringUtil.h"
#include "view/fleet/WizardFrame.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using namespace UnitID;
using namespace UnitID::mission;
using DisplayUtil::addFittedText;

constexpr double usualBodyHeight = 408;
constexpr double tableX = 24, tableTop = 13, tableWidth = 510;
// The seven rows, two tall and five normal, take 132 + 225 and six gaps of 4, 381 in all. With
// tableTop that makes 394 of the usual 408, so another row would not fit.
constexpr double rowHeight = 45, tallRowHeight = 66, rowGap = 4;

// From the middle of a row's left edge.
constexpr Point labelAt{16, 0}, valueAt{166, 0}, boxAt{448, 0}, boostAt{482, 0};
constexpr TextStyle labelStyle = type::light(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle valueStyle = type::medium(19, COLOR_LIGHT_CYAN, anchor::left);
// A label ends at 16 + 140 = 156, before the value at 166. A value ends at 166 + 222 = 388, before
// the box whose left edge is 448 - 53 = 395.
constexpr double labelWidth = 140, valueWidth = 222;
constexpr Size valueIconSize{28, 28};
constexpr double valueIconRoom = 34;
constexpr double columnX[] = {218, 333, 448};
constexpr double captionY = -20, columnBoxY = 11, captionWidth = 104;
constexpr TextStyle captionStyle = type::light(13, COLOR_LIGHT_BLUE);
constexpr Size captionIconSize{20, 20};
constexpr ButtonStyle choiceBox = button::number.sized({106, 36}).labelled(type::medium(18, COLOR_YELLOW));
constexpr Size fixedBoxSize{106, 32};
constexpr TextStyle fixedStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr double fixedWidth = 92;
constexpr Size boostSize{38, 38};

constexpr double sideX = 660, sideRise = 28;
// From the middle of the side column.
constexpr Point decoAt{0, -44};
constexpr Size decoSize{232, 232};
/// Whole tiles only, as many as the side column holds inside the panel's rim; the rest scroll in.
constexpr int stripTiles = 4;
// Four tiles of 52 make 208, which stays within the 232 of the decoration behind them. A picture
// of 49 leaves 3 between neighbours.
constexpr double stripPitch = 52, stripHeight = 76;
constexpr Point stripAt{0, 122}, stripShipAt{26, 26}, stripCountAt{26, 61};
constexpr Size stripTileSize{49, 49};
constexpr TextStyle stripCountStyle = type::light(14, COLOR_LIGHT_CYAN);

// The order on screen, matched by index with columnX.
constexpr int cargoOrder[] = {METAL, DEU, CRY};
constexpr int percentPerStep = 10, fullSpeed = 100;

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

std::string hoursText(int hours) {
    return std::to_string(hours) + " H";
}

// Only for display: the full amount stays in choices or missionInfo and is what gets sent.
std::string amountText(std::int64_t amount) {
    return StringUtil::shortenNumber(static_cast<double>(amount));
}

/// A box whose value the player cannot change.
Text addFixedBox(const Group& row, Point at, std::string_view value) {
    row.addImage("res/ui/select_num_bg.png", at, fixedBoxSize);
    return addFittedText(row, value, at, fixedStyle, fixedWidth);
}

void addValueIcon(const Group& row, const std::string& picture) {
    row.addImage(picture, valueAt, valueIconSize, anchor::left);
}

void addResourceCaption(const Group& row, double x, int resourceId, std::string_view name) {
    // The text moves right by half an icon, so that icon and text together sit about centred on x.
    // At x 218 a text 60 wide covers 198 to 258, and the icon ends 2 before it, at 196.
    const double shift = captionIconSize.width / 2;
    const Text caption =
        addFittedText(row, name, {x + shift, captionY}, captionStyle, captionWidth - captionIconSize.width);
    row.addImage(g_getItemImgSrc(resourceId), {x + shift - caption.width() / 2 - 2, captionY},
                 captionIconSize, anchor::right);
}

} // namespace

// missionInfo is held by reference, so changes made by FleetView show at the next drawing. It must
// outlive the page.
MissionPage::MissionPage(Kit& kit, AdjustBar& adjustBar, const MissionRequest& missionInfo)
    : kit(kit), game(kit.game), adjustBar(adjustBar), missionInfo(missionInfo) {}

void MissionPage::show(const Group& wizard, Action onSpeedChanged, Action onSend) {
    // An open bar belongs to the old page, and its callback holds a button of that page, so it
    // goes before the page does. The choices are left alone here, which is how they survive a
    // redrawing.
    adjustBar.destroy();
    page.remove();
    const Panel panel = addWizardPage(kit, wizard, [this] { prevStep(); });
    page = panel.layer;
    rowStretch = panel.body.height / usualBodyHeight;
    // Must be set before the first addRow, together with rowStretch. A body 510 high gives a
    // stretch of 1.25, and a row of 45 becomes 56.25.
    nextRowY = panel.body.y + tableTop * rowStretch;

    drawFleet({sideX, panel.body.centre().y - sideRise});
    drawTarget();
    drawMission();
    drawFlight(std::move(onSpeedChanged));
    drawCargo();

    const Point sendAt{sideX, rightFoot(panel).y};
    const Button send = kit.button(page, button::step, sendAt, game.lang.word_send, std::move(onSend));
    if (missionInfo.mission == SPY)
        pointAtMission(
            kit, page, HintKey::TUTORIAL_12_FLEETVIEW_SEND_HINT,
            {.box = send.layer().bounds(), .side = Side::left, .orElse = {Side::right, Side::above}}, SPY);
}

void MissionPage::prevStep() {
    adjustBar.destroy();
    page.remove();
    // Back to full speed, a stay of one hour and no cargo, so the next fleet does not inherit
    // them.
    choices = {};
}

Group MissionPage::addRow(std::string_view label, double height) {
    const Size size{tableWidth, height * rowStretch};
    // The origin is at half the row's height. Unstretched and starting at 13, a row of 66 has its
    // origin at 46, and the next row starts at 83.
    const Group row = page.addGroup({tableX, nextRowY + size.height / 2});
    nextRowY += size.height + rowGap * rowStretch;
    row.addImage("res/ui/acs_detail_row_normal_bg.png", {}, size, anchor::left);
    addFittedText(row, label, labelAt, labelStyle, labelWidth);
    return row;
}

// Returns the value's text; callers reach the row itself through parent() to add boxes and
// buttons. An indent leaves room for an icon, and narrows the value by as much so that it still
// ends in the same place.
Text MissionPage::addFigureRow(std::string_view label, std::string_view value, double indent) {
    return addFittedText(addRow(label, rowHeight), value, valueAt + Point{indent, 0}, valueStyle,
                         valueWidth - indent);
}

void MissionPage::addBoostButton(const Group& row, MissionBuff buff, UsingItemContext offer) {
    // Read once, while drawing. After an item is used, refreshAfterUserItem in FleetView requests
    // a new preview, and the redrawing that follows updates the button.
    const bool active = game.playerData.isMissionBuffed(buff);
    kit.button(row, button::boostLit(active).sized(boostSize), boostAt,
               [this, offer] { game.screens.usingItemView->show(offer); });
}

void MissionPage::drawTarget() {
    const Lang& lang = game.lang;
    const Group row = addRow(lang.word_target, tallRowHeight);
    const std::pair<std::string_view, int> parts[] = {{lang.word_galaxy, missionInfo.galaxy},
                                                      {lang.word_system, missionInfo.system},
                                                      {lang.word_planet, missionInfo.planet}};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        addFittedText(row, parts[i].first, {columnX[i], captionY}, captionStyle, captionWidth);
        addFixedBox(row, {columnX[i], columnBoxY}, std::to_string(parts[i].second));
    }
}

void MissionPage::drawMission() {
    const Lang& lang = game.lang;
    const int id = missionInfo.mission;
    // BUILD starts from the longest stay the preview allows. stay() has a value only when
    // max_stay_time is there, so reading it is covered by the condition.
    if (id == BUILD && stay())
        choices.stayDurationValue = *game.playerData.missionInfo.max_stay_time;

    const std::string icon = g_missionIconSrc(id);
    const std::string name =
        stay() ? kit.joinedWords(lang.MissionName(id), lang.word_stay) : lang.MissionName(id);
    const Group row = addFigureRow(lang.word_mission, name, icon.empty() ? 0 : valueIconRoom).parent();
    if (!icon.empty())
        addValueIcon(row, icon);
    if (stay()) {
        // The button is made without an action, because the callback needs the finished box in
        // order to change its label.
        const Button box = kit.button(row, choiceBox, boxAt, hoursText(*stay()), {});
        box.onRelease([this, box] { setStayDurationCallback(box); });
    }
    // SPY is none of the staying missions, so this button and the stay box, which would overlap,
    // do not meet in one row.
    if (id == SPY)
        addBoostButton(row, MissionBuff::spy, UsingItemContext::BOOST_BATTLE_FLEET);
}

void MissionPage::drawFlight(Action onSpeedChanged) {
    const Lang& lang = game.lang;
    const MissionPreview& preview = game.playerData.missionInfo;
    addFigureRow(lang.phrase_fly_time, game.stringUtil.formatTime(preview.duration));

    const int percent = choices.currentSpeedPercent;
    // A teleport has no preview to refresh, so its speed is a fixed box and not a button.
    if (missionInfo.mission == TELEPORT) {
        addFixedBox(addFigureRow(lang.word_speed, "Warp").parent(), boxAt, percentText(percent));
    } else {
        // The preview gives the speed at 100%, so the percentage is applied here: 20000 at 50%
        // shows 10000. Duration and consumption are shown as they come, since the request already
        // carried the speed step.
        const Text speed = addFigureRow(lang.word_speed, numberText(preview.speed * percent / fullSpeed));
        const Button box = kit.button(speed.parent(), choiceBox, boxAt, percentText(percent), {});
        box.onRelease([this, box, onSpeedChanged] { setFleetSpeed(box, onSpeedChanged); });
    }

    const Text fuel =
        addFigureRow(lang.phrase_fuel_consumption, numberText(preview.consumption), valueIconRoom);
    addValueIcon(fuel.parent(), g_getItemImgSrc(DEU));
    addBoostButton(fuel.parent(), MissionBuff::fuel, UsingItemContext::BOOST_CIVIL_FLEET);

    const Text room = addFigureRow(lang.phrase_fleet_storage, numberText(preview.fleetroom));
    // The same comparison makes FleetView::sendFleet refuse the fleet; red announces it
    // beforehand.
    if (preview.fleetroom < preview.consumption)
        room.setColor(COLOR_RED);
    addBoostButton(room.parent(), MissionBuff::storage, UsingItemContext::BOOST_CIVIL_FLEET);
}

void MissionPage::drawCargo() {
    const int id = missionInfo.mission;
    const Group row = addRow(game.lang.word_resources, tallRowHeight);
    Button first;
    for (std::size_t i = 0; i < std::size(cargoOrder); ++i) {
        const int resource = cargoOrder[i];
        const Point at{columnX[i], columnBoxY};
        addResourceCaption(row, at.x, resource, game.lang.ResName(resource));
        // Only these three missions carry goods out. For the others no amount can be entered, so
        // load gives 0 and the request carries no cargo.
        if (id == TRANSPORT || id == DEPLOY || id == BUILD) {
            const Button box = kit.button(row, choiceBox, at, amountText(load(resource)), {});
            box.onRelease([this, resource, box] { uploadGoods(resource, box); });
            if (!first)
                first = box;
        } else {
            addFixedBox(row, at, "N/A").setColor(COLOR_CYAN);
        }
    }
    // Between the row's label and the box, as the box's caption stands above it.
    if (first)
        pointAtMission(kit, row, HintKey::TUTORIAL_15_TRANSPORT_HINT,
                       {.box = first.layer().bounds(), .side = Side::left, .orElse = {Side::above}},
                       TRANSPORT);
}

void MissionPage::drawFleet(Point centre) {
    const Group side = page.addGroup(centre);
    side.addImage("res/ui/send_fleet_deco_bg.png", decoAt, decoSize);

    UnitCounts ships = missionInfo.ships;
    // ShipPage::counts lists ships with a count of 0 too, and they would take up empty tiles. The
    // copy is trimmed, not the request.
    std::erase_if(ships, [](const auto& entry) { return entry.second == 0; });
    // Two kinds of ship make a strip of 104, centred; six kinds keep it at 208, and two tiles wait
    // to be scrolled in.
    const double width = stripPitch * static_cast<double>(std::min<std::size_t>(ships.size(), stripTiles));
    const ScrollView strip =
        side.addScrollView(Rect::around(stripAt, {width, stripHeight}), {.axis = Axis::horizontal});
    for (const auto& [id, count] : ships) {
        const Group tile = strip.addRow(stripPitch);
        tile.addImage("res/ui/item_frame.png", stripShipAt, stripTileSize);
        tile.addImage(game.playerData.getShipImgSrc(id), stripShipAt, stripTileSize);
        addFittedText(tile, amountText(count), stripCountAt, stripCountStyle, stripTileSize.width);
    }
}

void MissionPage::setFleetSpeed(const Button& box, const Action& onSpeedChanged) {
    // The box is captured by value, as the callback runs after this method has returned and its
    // reference parameter is gone.
    const auto adjustFleetSpeed = [this, box, onSpeedChanged](std::int64_t percent) {
        // Stored before onSpeedChanged runs, because the new request reads it through speedStep.
        choices.currentSpeedPercent = static_cast<int>(percent);
        box.setLabel(percentText(choices.currentSpeedPercent));
        onSpeedChanged();
    };
    adjustBar.show(page, {.title = "Speed",
                          .min = percentPerStep,
                          .max = fullSpeed,
                          .value = fullSpeed,
                          .onOk = adjustFleetSpeed,
                          .factor = percentPerStep,
                          .unit = "%",
                          .enableInput = false});
}

void MissionPage::setStayDurationCallback(const Button& box) {
    // Unlike the speed, the stay asks for no new preview. It is read when the fleet is sent.
    const auto adjustStayDuration = [this, box](std::int64_t hours) {
        choices.stayDurationValue = static_cast<int>(hours);
        box.setLabel(hoursText(choices.stayDurationValue));
    };
    adjustBar.show(page, {.title = "Stay Duration",
                          .min = choices.stayDurationValue,
                          .max = game.playerData.missionInfo.max_stay_time.value_or(1),
                          .value = choices.stayDurationValue,
                          .onOk = adjustStayDuration});
}

void MissionPage::uploadGoods(int resourceId, const Button& box) {
    const MissionPreview& preview = game.playerData.missionInfo;
    // Negative amounts become 0 first, so an overfull hold or a planet short of fuel offers
    // nothing to load.
    const auto whole = [](double amount) { return MathUtil::getNumIntPart(std::max(amount, 0.0)); };
    // The fuel takes room in the holds, and comes out of the planet's deuterium.
    const std::int64_t roomLeft =
        whole(preview.fleetroom - preview.consumption - static_cast<double>(room_used()));
    const std::int64_t stock =
        whole(game.playerData.planetInfo[resourceId] - (resourceId == DEU ? preview.consumption : 0));

    const auto adjustFleetGoods = [this, resourceId, box](std::int64_t amount) {
        choices.resValues[resourceId] = amount;
        box.setLabel(amountText(amount));
    };
    // What is already loaded of this resource counts as free again, as the new amount replaces it.
    // With a room of 10000, fuel of 500, 2000 metal and 1000 crystal, 6500 is left, and metal may
    // go up to 8500 if the planet has it.
    adjustBar.show(page, {.title = game.lang.ResName(resourceId),
                          .max = std::min(stock, roomLeft + load(resourceId)),
                          .value = load(resourceId),
                          .onOk = adjustFleetGoods});
}

int MissionPage::speedStep() const {
    // 70% gives step 7. Integer division drops any part of a step, so 75% would also give 7.
    return choices.currentSpeedPercent / percentPerStep;
}

std::optional<int> MissionPage::stay() const {
    const int id = missionInfo.mission;
    const bool stays = id == EXPLORE || id == BUILD || id == ALLIANCE_DEPLOY;
    // Both are needed, a mission that stays and a limit in the preview. Without them the stay box
    // is not drawn and the request goes out with no stay time.
    if (!stays || !game.playerData.missionInfo.max_stay_time)
        return {};
    return choices.stayDurationValue;
}

std::int64_t MissionPage::load(int resourceId) const {
    // A resource the player never touched has no entry and counts as 0.
    const auto entry = choices.resValues.find(resourceId);
    return entry == choices.resValues.end() ? 0 : entry->second;
}

std::int64_t MissionPage::room_used() const {
    // Cargo alone, one room for each unit. Fuel is not included, so uploadGoods subtracts it
    // separately.
    return load(METAL) + load(CRY) + load(DEU);
}

} // namespace vantrel
