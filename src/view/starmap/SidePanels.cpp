#include "view/starmap/SidePanels.h"

#include <algorithm>

#include "model/data/Units.h"
#include "model/screens/IMapHost.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

// The panel's x in each state: a sliver and the tab; also the rows' right ends; the whole panel.
constexpr double hiddenX = -222, halfX = -183, shownX = -2;
/// On a very long screen the panel stands at the edge of the safe area, beside the notch, and reaches
/// a little into it.
constexpr double notchWidth = 44, safeAreaOverhang = 20;
constexpr Millis slideTime = 200;

constexpr double backgroundWidth = 230;
constexpr Size rowSize{226, 36};
constexpr ButtonStyle tabStyle{"", {34, 64}};
constexpr double tabX = 243;
/// Between a tab that makes way and the rows of the twin it makes way for.
constexpr double tabClearance = 4;

constexpr double nameX = 10, nameWidth = 75;
constexpr double arrowX = 96;
constexpr Size arrowSize{28, 14};
constexpr double targetX = 112, targetWidth = 70;
constexpr double lineDrop = 8;
constexpr double iconX = 204, iconRise = 7;
constexpr Size iconSize{18, 18};
constexpr double timeDrop = 9, timeWidth = 40;

struct RowLook {
    const char* background;
    const char* arrow;
    Color time;
};
constexpr RowLook normalLook{"res/ui/side_fleet_normal_row_bg.png", "res/ui/side_fleet_normal_arrow.png",
                             COLOR_LIGHT_BLUE};
constexpr RowLook redLook{"res/ui/side_fleet_red_row_bg.png", "res/ui/side_fleet_red_arrow.png",
                          COLOR_ORANGE};

constexpr int attackMission = 1;

std::string bracketed(const std::string& coords) {
    return "[ " + coords + " ]";
}

std::string placeText(SystemCoord system, int position) {
    return bracketed(std::to_string(system.galaxy) + ":" + std::to_string(system.system) + ":" +
                     std::to_string(position));
}

/// Outbound fleets first, then those that stay, then those that return.
int legRank(int fleetMess) {
    switch (fleetMess) {
    case FleetState::outbound: return 0;
    case FleetState::staying: return 1;
    default: return 2;
    }
}

} // namespace

double SidePanel::xFor(SidePanelState state) const {
    const SystemInfo& screen = kit.game.systemInfo;
    double x = state == SidePanelState::FULL_HIDE_STATE   ? hiddenX
               : state == SidePanelState::HALF_SHOW_STATE ? halfX
                                                          : shownX;
    if (screen.isiPhoneXLikeScreen)
        x += notchWidth - safeAreaOverhang;
    return screen.actualArea().x + x;
}

void SidePanel::show(IMapHost& host, const Group& parent) {
    if (!parent.exists())
        return;
    layer.remove();
    layer = parent.addGroup();
    if (!currentState)
        currentState = SidePanelState::FULL_HIDE_STATE;
    layer.setX(xFor(state()));
    parentClass = &host;
    showList();
}

std::vector<const VisionEntry*> SidePanel::getEnemyVision(const std::vector<VisionEntry>& visionInfo) {
    std::vector<const VisionEntry*> dangerous;
    for (const VisionEntry& entry : visionInfo) {
        if (entry.dangerous)
            dangerous.push_back(&entry);
    }
    if (dangerous.size() <= enemyRows)
        return dangerous;
    std::ranges::stable_sort(dangerous, [](const VisionEntry* a, const VisionEntry* b) {
        const int rankA = legRank(a->fleet_mess), rankB = legRank(b->fleet_mess);
        return rankA != rankB ? rankA < rankB : a->directionEndTS < b->directionEndTS;
    });
    dangerous.resize(enemyRows);
    return dangerous;
}

SidePanel::Row SidePanel::enemyRow(const VisionEntry& entry) const {
    Row row{.attack = true,
            .returning = entry.fleet_mess == FleetState::returning,
            .mission = entry.fleet_mission,
            .fromName = entry.player,
            .endTS = entry.directionEndTS};
    if (!entry.path.empty()) {
        row.fromCoords = placeText(entry.path.front(), entry.start_planet);
        row.toCoords = placeText(entry.path.back(), entry.end_planet);
    }
    row.onTap = [this, entry] {
        if (parentClass)
            parentClass->showVisionInfoDetail(entry);
    };
    return row;
}

SidePanel::Row SidePanel::routeRow(const FleetRoute& route) const {
    const Seconds left = route.state == FleetState::outbound ? route.reachtime : route.backtime;
    Row row{.attack = route.mission == attackMission,
            .returning = route.state == FleetState::returning,
            .mission = route.mission,
            .fromName = route.fromName,
            .fromCoords = bracketed(route.start_pos),
            .toName = route.targetName,
            .toCoords = bracketed(route.end_pos),
            .endTS = kit.game.platform.clock.now() + left};
    row.onTap = [this, id = route.id, target = route.end_pos] {
        if (!parentClass)
            return;
        const std::vector<VisionEntry>& seen = kit.game.playerData.visionInfo;
        const auto found =
            std::ranges::find_if(seen, [id](const VisionEntry& entry) { return entry.fleet_id == id; });
        if (found != seen.end()) {
            parentClass->showVisionInfoDetail(*found);
        } else if (const auto place = StringUtil::coordsToGSP(target)) {
            parentClass->jumpToCoords(place->galaxy, place->system, place->planet);
        }
    };
    return row;
}

std::vector<SidePanel::Row> SidePanel::items() const {
    std::vector<Row> rows;
    const PlayerData& data = kit.game.playerData;
    if (kind == Kind::enemies) {
        for (const VisionEntry* entry : getEnemyVision(data.visionInfo))
            rows.push_back(enemyRow(*entry));
    } else {
        for (const FleetRoute& route : data.routes)
            rows.push_back(routeRow(route));
    }
    return rows;
}

void SidePanel::showList() {
    if (!layer.exists())
        return;
    listLayer.remove();
    rowGroups.clear();
    const std::vector<Row> rows = items();
    const std::size_t n = rows.size();
    if (n == 0) {
        // Empty, the panel keeps its place; it takes up its state's again when rows return.
        currentState = SidePanelState::FULL_HIDE_STATE;
        arrangeWithTwin(true);
        return;
    }
    layer.cancelAnimations();
    layer.setX(xFor(state()));
    listLayer = layer.addGroup();
    listLayer.swallowTouches();
    nextRefreshTS.reset();

    // Below eight rows the two panels move apart, so that their tabs do not meet.
    const double middle = kit.game.systemInfo.actualArea().centre().y;
    const double shift = n >= enemyRows ? 0 : kind == Kind::enemies ? rowGap : -rowGap;
    const double height = static_cast<double>(n) * rowGap;
    const double top = middle + shift - height / 2;
    rowsTop = top;
    rowsBottom = top + height;
    listLayer.addImage("res/ui/side_fleet_bg.png", {backgroundWidth / 2, top + height / 2},
                       Size{backgroundWidth, height});
    tabRestY = middle + shift + (kind == Kind::enemies && n == enemyRows ? rowGap : 0);
    const char* tabPicture =
        kind == Kind::enemies ? "res/ui/fleet_tip_enemy.png" : "res/ui/fleet_tip_icon.png";
    tabLayer = kit.pictureButton(listLayer, tabPicture, tabStyle, {tabX, tabRestY}, [this] { switchState(); })
                   .layer();

    // Hidden, the panel shows only a sliver of its background and its tab; on a long screen, which
    // moves it in beside the notch, the rows' ends would show too.
    rowsLayer = listLayer.addGroup();
    rowsLayer.setVisible(state() != SidePanelState::FULL_HIDE_STATE);
    for (std::size_t i = 0; i < n; ++i)
        drawRow(rows[i], top + rowGap * (static_cast<double>(i) + 0.5));
    arrangeWithTwin(false);
    // Only once every row has offered its time.
    startRefreshTimer();
}

void SidePanel::drawRow(const Row& row, double y) {
    const RowLook& look = row.attack ? redLook : normalLook;
    const Button button =
        kit.pictureButton(rowsLayer, look.background, {"", rowSize}, {rowSize.width / 2, y}, row.onTap);
    const Group& group = button.layer();
    rowGroups.push_back(group);
    // The row's own places, from its left edge and middle.
    const Group at = group.addGroup({-rowSize.width / 2, 0});

    const Color textColor = kind == Kind::enemies ? COLOR_ORANGE : COLOR_LIGHT_CYAN;
    const TextStyle style = type::body(11, textColor, anchor::left);
    const auto line = [&](const std::string& text, double x, double dy, double width) {
        if (!text.empty())
            DisplayUtil::shortenText(at.addText(text, {x, dy}, style), width);
    };
    line(row.fromName, nameX, -lineDrop, nameWidth);
    line(row.fromCoords, nameX, lineDrop, nameWidth);
    // A hostile fleet's target is named by its place alone.
    line(row.toName, targetX, -lineDrop, targetWidth);
    line(row.toCoords, targetX, row.toName.empty() ? 0 : lineDrop, targetWidth);

    const Image arrow = at.addImage(look.arrow, {arrowX, 0}, arrowSize);
    if (row.returning)
        arrow.setRotation(180);
    if (const std::string icon = g_missionIconSrc(row.mission); !icon.empty())
        at.addImage(icon, {iconX, -iconRise}, iconSize);
    const Seconds left = std::max<Seconds>(row.endTS - kit.game.platform.clock.now(), 0);
    kit.countDowns.show(at, left, {iconX, timeDrop}, CountDownStyle::SIDE_FLEET_STYLE,
                        {.color = kind == Kind::enemies ? COLOR_ORANGE : look.time, .maxWidth = timeWidth});
    addToRefreshTimer(row.endTS);
}

void SidePanel::addToRefreshTimer(Seconds when) {
    if (!nextRefreshTS || when < *nextRefreshTS)
        nextRefreshTS = when;
}

void SidePanel::startRefreshTimer() {
    refreshTimer = kit.game.platform.timers.after(0, [this] { check(); });
}

void SidePanel::check() {
    // Nothing to draw into until a map opens the panel again.
    if (!layer.exists())
        return;
    refreshTimer = kit.game.platform.timers.after(checkPeriod, [this] { check(); });
    const Seconds now = kit.game.platform.clock.now();
    if (nextRefreshTS && *nextRefreshTS <= now && now - lastRefreshTS > refreshInterval)
        refresh();
}

void SidePanel::refresh() {
    lastRefreshTS = kit.game.platform.clock.now();
    if (kind == Kind::routes)
        nextRefreshTS.reset();
    showList();
}

void SidePanel::switchState(std::optional<SidePanelState> to) {
    hideOtherSideView();
    SidePanelState next = SidePanelState::FULL_HIDE_STATE;
    switch (state()) {
    case SidePanelState::FULL_HIDE_STATE: next = SidePanelState::HALF_SHOW_STATE; break;
    case SidePanelState::HALF_SHOW_STATE: next = SidePanelState::FULL_SHOW_STATE; break;
    case SidePanelState::FULL_SHOW_STATE: next = SidePanelState::FULL_HIDE_STATE; break;
    }
    currentState = to.value_or(next);
    slide(state());
    arrangeWithTwin(true);
}

void SidePanel::hideOtherSideView() {
    if (!twin || twin->state() == SidePanelState::FULL_HIDE_STATE)
        return;
    twin->currentState = SidePanelState::FULL_HIDE_STATE;
    twin->slide(SidePanelState::FULL_HIDE_STATE);
}

void SidePanel::slide(SidePanelState to) const {
    if (!layer.exists())
        return;
    const bool hiding = to == SidePanelState::FULL_HIDE_STATE;
    if (!hiding)
        rowsLayer.setVisible(true);
    layer.animate({.time = slideTime,
                   .easing = Easing::inOutCirc,
                   .x = xFor(to),
                   .onComplete = [rows = rowsLayer, hiding] { rows.setVisible(!hiding); }});
}

void SidePanel::arrangeWithTwin(bool animated) {
    placeTab(animated);
    if (!twin)
        return;
    // The twin's tab moves at once, with the rows it makes way for.
    twin->placeTab(true);
    standAboveTwin();
    twin->standAboveTwin();
}

double SidePanel::tabYBeside(const SidePanel& out) const {
    if (!out.isOut() || out.rowGroups.empty())
        return tabRestY;
    // The enemy tab goes below the route rows, the route tab above the enemy rows, but stays on the screen.
    const double half = tabStyle.size.height / 2;
    const Rect area = kit.game.systemInfo.actualArea();
    if (kind == Kind::enemies)
        return std::min(std::max(tabRestY, out.rowsBottom + tabClearance + half), area.bottom() - half);
    return std::max(std::min(tabRestY, out.rowsTop - tabClearance - half), area.y + half);
}

void SidePanel::placeTab(bool animated) const {
    if (!tabLayer.exists())
        return;
    // A tab stands at the panel's right edge, where its twin's rows reach once they are out.
    const double y = twin ? tabYBeside(*twin) : tabRestY;
    tabLayer.cancelAnimations();
    if (animated && y != tabLayer.y())
        tabLayer.animate({.time = slideTime, .easing = Easing::inOutCirc, .y = y});
    else
        tabLayer.setY(y);
}

void SidePanel::standAboveTwin() const {
    // Out, a panel covers the sliver of its hidden twin rather than lie beneath it.
    if (!twin || !isOut() || !twin->layer.exists() || layer.parent() != twin->layer.parent())
        return;
    const Group parent = layer.parent();
    const std::vector<Node> children = parent.children();
    const auto own = std::ranges::find(children, static_cast<const Node&>(layer));
    const auto other = std::ranges::find(children, static_cast<const Node&>(twin->layer));
    if (own < other && other != children.end())
        parent.insert(layer, static_cast<int>(other - children.begin()));
}

} // namespace vantrel
