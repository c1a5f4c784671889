/*
 * Shows the details of one fleet in a panel at the screen's right edge, with a countdown, buttons
 * to jump to both ends of its path, its list of ships and, for the player's own fleet, a recall.
 * `show` replaces the panel and copies the entry that the other methods read; `drawRows` makes the
 * texts that `tick` then fills. The details and the list of ships are separate groups in one
 * layer, so one can slide away behind the other, and removing the layer closes both.
 */
#include "view/kit/VisionDetail.h"

#include <algorithm>
#include <tuple>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IMapHost.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"
#include "view/kit/MapControls.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

// The panel's middle lies this far left of the screen's right edge, at mid height. It slides in from
// beyond that edge.
constexpr double rightInset = 156;

struct Frame {
    const char* picture;
    Size size;
};
// The own frame is 50 taller, which leaves room for the buttons without moving the rows.
constexpr Frame ownFrame{"res/ui/vision_info_bg_l.png", {300, 230}};
constexpr Frame otherFrame{"res/ui/vision_info_bg.png", {300, 180}};

// From the panel's top edge. On the smaller frame the rows move up to make room for the buttons.
constexpr double endsDrop = 32, firstRowDrop = 64, rowGap = 24;
constexpr double buttonRowRoom = 18;
constexpr double labelX = -130, valueX = -34;
constexpr TextStyle labelStyle = type::light(13, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle valueStyle = type::medium(13, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle ownStyle = valueStyle.colored(COLOR_GREEN);
// A label ends at -38 at most, just short of the values at -34.
constexpr double labelWidth = 92, valueWidth = 160;

constexpr double missionIconX = -124;
constexpr Size missionIconSize{30, 30};
constexpr ButtonStyle endButton{"res/ui/vision_path_btn.png", {96, 28}, type::medium(12, COLOR_LIGHT_CYAN)};
// The buttons are 96 wide: the start covers -104 to -8 and the end 28 to 124, with the arrow from
// -4 to 24 between them.
constexpr double startX = -56, arrowX = 10, endX = 76;
constexpr Size arrowSize{28, 14};

constexpr double buttonsFromBottom = 28;
constexpr ButtonStyle troopsButton{"res/ui/vision_troops_btn.png", {60, 40}};
constexpr ButtonStyle recallButton{"res/ui/vision_fleet_back_btn.png", {60, 40}};
constexpr double troopsX = 40, recallX = -40;

// The forces, in the detail's place. Where the screen is too low for the whole frame between the
// minimap and the switch to the twin map, the list is drawn smaller, though never below this; its
// right edge stays where the detail's was.
constexpr Size troopsFrame{300, 400};
constexpr double troopsClearance = 4;
constexpr double smallestTroops = 0.6;
constexpr Point troopsTitleAt{0, -178};
constexpr TextStyle troopsTitleStyle = type::medium(15, COLOR_LIGHT_CYAN);
constexpr double troopsTitleWidth = 200;
constexpr ButtonStyle troopsClose{"res/ui/troops_list_close.png", {40, 40}};
constexpr Point troopsCloseAt{126, -178};
constexpr Rect troopsList{-135, -148, 270, 332};
constexpr double troopRowHeight = 50;
constexpr Size troopRow{270, 46};
constexpr Point shipAt{26, 25};
constexpr Size shipSize{40, 40};
constexpr Point shipNameAt{54, 25};
constexpr TextStyle shipNameStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr double shipNameWidth = 130;
constexpr Point shipCountAt{258, 25};
constexpr TextStyle shipCountStyle = type::medium(14, COLOR_WHITE, anchor::right);
constexpr int countDigits = 7;

// The planet's position comes separately, since a point of the path names only a galaxy and a
// system.
std::string endText(SystemCoord place, int position) {
    return coordsText(place.galaxy, place.system, position);
}

} // namespace

// Ownership goes by the player's name; it decides the frame, the colours and whether a recall is
// offered.
bool VisionDetail::isOwn() const {
    return entry.player == kit.game.playerData.current_user_name;
}

void VisionDetail::show(const Group& layer, const VisionEntry& shown) {
    remove();
    entry = shown;
    const Rect screen = kit.game.systemInfo.actualArea();
    // At scale 1 the middle moves from 156 beyond the edge to 156 within it. As half the panel is
    // 150 wide, it starts wholly out of sight and ends 6 clear of the edge.
    const double inset = rightInset * look.scale;
    visionInfoLayer = layer.addGroup({screen.right() + inset, screen.centre().y});
    visionInfoLayer.setScale(look.scale);
    visionInfoLayer.swallowTouches();
    visionInfoLayer.animate({.time = look.slide, .easing = Easing::outExpo, .x = screen.right() - inset});
    detail = visionInfoLayer.addGroup();

    const Frame& frame = isOwn() ? ownFrame : otherFrame;
    addGlass(detail, frame.picture, {}, frame.size);
    // One's own fleet has buttons even with no ships listed, since it can be recalled.
    const bool hasButtons = isOwn() || !entry.troops.empty();
    // The own frame gives -115. The other gives -90, or -108 with buttons, which puts its first
    // row at -44 instead of -26.
    const double top = -frame.size.height / 2 + (hasButtons && !isOwn() ? -buttonRowRoom : 0);
    drawRows(top + firstRowDrop);
    // Must follow `drawRows`, whose texts it fills. If the time has already run out, the panel is
    // gone and nothing more may be drawn on it.
    if (!tick())
        return;
    visionInfoLayer.every(tickPeriod, [this] { tick(); });
    drawEnds(top + endsDrop);
    if (hasButtons)
        drawButtons(frame.size.height / 2 - buttonsFromBottom);
}

void VisionDetail::drawRows(double firstY) {
    const Lang& lang = kit.game.lang;
    const PlayerData& data = kit.game.playerData;
    std::string player = entry.player, alliance = entry.alliance;
    // The player's own names come from `PlayerData` rather than the entry, and no alliance shows
    // as N/A.
    if (isOwn()) {
        player = data.current_user_name;
        const AllianceRecord* own = data.ownAlliance();
        const std::string name = own ? own->name : "";
        alliance = name.empty() ? "N/A" : name;
    }
    const TextStyle& whose = isOwn() ? ownStyle : valueStyle;
    const auto row = [&](int index, const std::string& label, const std::string& value,
                         const TextStyle& style) {
        const double y = firstY + rowGap * index;
        return std::pair{DisplayUtil::addFittedText(detail, label, {labelX, y}, labelStyle, labelWidth),
                         DisplayUtil::addFittedText(detail, value, {valueX, y}, style, valueWidth)};
    };
    row(0, lang.word_player, player, whose);
    row(1, lang.word_alliance, alliance, whose);
    // Left empty here but kept, because `tick` rewrites both texts as the time runs.
    std::tie(countLabel, countValue) = row(2, "", "", valueStyle);
    row(3, lang.word_type, lang.MissionName(entry.fleet_mission), valueStyle);
}

// Returns false once the panel has been removed. At exactly 0 seconds it still shows; it closes at
// the first tick after that.
bool VisionDetail::tick() {
    const Lang& lang = kit.game.lang;
    const Seconds left = entry.directionEndTS - kit.game.platform.clock.now();
    if (left < 0) {
        remove();
        return false;
    }
    // Any state but returning or staying counts as under way.
    const std::string& label = entry.fleet_mess == FleetState::returning ? lang.word_retrun
                               : entry.fleet_mess == FleetState::staying ? lang.word_staying
                                                                         : "ETA";
    DisplayUtil::setFittedText(countLabel, label, labelStyle, labelWidth);
    DisplayUtil::setFittedText(countValue, kit.game.stringUtil.formatTime(left, TimeForm::colon), valueStyle,
                               valueWidth);
    return true;
}

void VisionDetail::drawEnds(double y) {
    if (entry.path.empty())
        return;
    // A path of a single system gives the same system for both ends.
    const SystemCoord start = entry.path.front(), end = entry.path.back();
    if (const std::string icon = g_missionIconSrc(entry.fleet_mission); !icon.empty())
        detail.addImage(icon, {missionIconX, y}, missionIconSize);
    const auto button = [&](double x, SystemCoord place, int position) {
        // The place is copied into the action, which runs long after this method's variables are
        // gone.
        kit.button(detail, endButton, {x, y}, endText(place, position), [this, place, position] {
            remove();
            map.jumpToCoords(place.galaxy, place.system, position);
        });
    };
    button(startX, start, entry.start_planet);
    button(endX, end, entry.end_planet);
    const bool isAttack = entry.fleet_mission == UnitID::mission::ATTACK;
    const Image arrow =
        detail.addImage(isAttack ? "res/ui/side_fleet_red_arrow.png" : "res/ui/side_fleet_normal_arrow.png",
                        {arrowX, y}, arrowSize);
    // The ends keep their sides on the way back, so only the arrow turns to point at the start.
    if (entry.fleet_mess == FleetState::returning)
        arrow.setRotation(180);
}

void VisionDetail::drawButtons(double y) {
    kit.button(detail, troopsButton, {troopsX, y}, [this] { showTroops(); });
    if (isOwn())
        kit.button(detail, recallButton, {recallX, y}, [this] { recall(); });
}

void VisionDetail::recall() {
    const Lang& lang = kit.game.lang;
    PlayerData& data = kit.game.playerData;
    // A fleet that is already returning gets a notice instead of the question.
    if (entry.fleet_mess == FleetState::returning)
        return data.showNotice(lang.word_notice, lang.word_fleet_on_way_back);
    data.showNotice(lang.word_notice, lang.sentence_sure_to_call_fleet_back, NoticeStyle::STYLE_YESNO,
                    [this, fleet = entry.fleet_id] {
                        remove();
                        kit.game.user.callFleetBack(fleet);
                    });
}

// Places and scales the list within the free band at the right edge, before anything is drawn in
// it.
void VisionDetail::fitTroops(const Group& list) const {
    const Rect screen = kit.game.systemInfo.actualArea();
    const Rect band = rightEdgeBand(screen);
    const double top = band.y + troopsClearance, bottom = band.bottom() - troopsClearance;
    const double full = troopsFrame.height * look.scale;
    // With scale 1 and 300 free, the list of 400 is drawn at 0.75. With 200 free the ratio would
    // be 0.5, so it stays at 0.6 and is 240 high.
    const double fit = std::clamp((bottom - top) / full, smallestTroops, 1.0);
    // At mid height where there is room; else as near it as the band allows, and clear of the minimap
    // first.
    const double half = full * fit / 2;
    // The outer `max` comes last, so a list that is still too high keeps clear of the top and runs
    // past the bottom instead.
    const double middle = std::max(std::min(screen.centre().y, bottom - half), top + half);
    // The list lies in a scaled layer centred at mid height, hence the division. At 0.75 it moves
    // right by 37.5, and its right edge stays at 37.5 + 112.5 = 150.
    list.setPosition({(1 - fit) * troopsFrame.width / 2, (middle - screen.centre().y) / look.scale});
    list.setScale(fit);
}

void VisionDetail::showTroops() {
    const Lang& lang = kit.game.lang;
    const PlayerData& data = kit.game.playerData;
    // The detail waits out of sight, to come back when the list closes.
    detail.animate({.time = look.slide, .easing = Easing::outExpo, .x = 2 * rightInset});
    // A child of the layer rather than of `detail`, which is sliding out. The countdown runs on
    // behind it and takes the list away too when the time is up.
    const Group list = visionInfoLayer.addGroup();
    fitTroops(list);
    list.addImage("res/ui/outpost_troops_bg.png", {}, troopsFrame);
    // `troopsTitle` is a pointer to a member of `Lang`, so the look chooses which text heads the
    // list.
    DisplayUtil::addFittedText(list, lang.*look.troopsTitle, troopsTitleAt, troopsTitleStyle,
                               troopsTitleWidth);
    kit.button(list, troopsClose, troopsCloseAt, [this, list] {
        list.remove();
        // A slide that is still running would carry the detail off again after `setX`.
        detail.cancelAnimations();
        detail.setX(0);
    });
    const ScrollView rows = list.addScrollView(troopsList);
    for (const auto& [ship, count] : entry.troops) {
        const Group row = rows.addRow(troopRowHeight);
        row.addImage("res/ui/bookmarks_row.png", {troopRow.width / 2, troopRowHeight / 2}, troopRow);
        // A ship without a picture still gets its name and count.
        if (const std::string picture = data.getShipImgSrc(ship); !picture.empty())
            row.addImage(picture, shipAt, shipSize);
        DisplayUtil::addFittedText(row, lang.unit(ship).name, shipNameAt, shipNameStyle, shipNameWidth);
        row.addText(StringUtil::alliancePointNumberStyle(static_cast<double>(count), countDigits),
                    shipCountAt, shipCountStyle);
    }
}

} // namespace vantrel
