#include "view/territory/TerritoryDetail.h"

#include <algorithm>
#include <string>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/BigMapDetails.h"
#include "view/kit/BookmarkEditor.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"
#include "view/kit/MapControls.h"
#include "view/kit/ProgressView.h"
#include "view/territory/Territory.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// From the cell's centre. The facts stand to the left of the cell and the missions to its right.
constexpr Size focusSize{96, 104};
constexpr double focusShrink = 0.9;
constexpr Millis focusTime = 1000;
constexpr double contestScale = 0.75;
constexpr double dimmedEmitter = 0.2;
constexpr Size infoSize{236, 200}, contestedInfoSize{236, 250};
constexpr double infoX = -165;
constexpr ButtonStyle bookmarkButton{"res/ui/item_ops_bookmark_btn.png", {38, 38}};
constexpr double titleLeft = -270, titleWidth = 150;
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle coordsStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr double rowLeft = -272, valueLeft = -180, firstRowY = 14, rowPitch = 24, valueWidth = 96;
constexpr TextStyle labelStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle valueStyle = type::body(14, COLOR_WHITE, anchor::left);
constexpr ButtonStyle joinButton{
    "res/ui/starview_join_alliance2_y.png", {120, 24}, type::body(14, COLOR_ORANGE)};
constexpr Size joinIconSize{22, 22};
constexpr double guardsY = -76;
constexpr Color guardsFriend{150, 255, 0};
constexpr double menuHalfWidth = 76;
// Keeping the detail on the screen.
constexpr double nudge = 40, leftShift = 1.2, rightPlace = 182.4, lowest = 90, panelAbove = 51;
// The list of fleets in sight.
constexpr double troopsScale = 0.67;
constexpr double troopsFrom = 400, troopsMargin = 10;
constexpr StayingListLook stayingLook{.scale = troopsScale,
                                      .titleY = -186,
                                      .list = {-138, -150, 276, 218},
                                      .rows = {.titleHeight = 45,
                                               .troopHeight = 45,
                                               .nameWidth = 140,
                                               .playerStyle = type::body(14, COLOR_LIGHT_CYAN),
                                               .troopStyle = labelStyle}};
constexpr std::string_view noAllianceName = "N/A";

Color ownerColor(int relation) {
    return relationColor(relation, COLOR_ORANGE);
}

/// The player's own guards are green once renewed, and cyan while the renewal counts down.
Color guardsColor(int relation, bool counting) {
    if (relation == OwnerRelation::own)
        return counting ? COLOR_CYAN : guardsFriend;
    return ownerColor(relation);
}
constexpr GuardLook guardLook{type::body(14, COLOR_LIGHT_CYAN), guardsColor};

/// What the card of a cell's facts says, the first that holds.
enum class Facts { fortress, contest, abandoning, peace, nebula, resource };

Facts factsOf(Territory& cell) {
    const TerritoryInfo& record = cell.info();
    if (cell.isArena())
        return Facts::fortress;
    if (record.occupy_start_ts)
        return Facts::contest;
    if (record.abandon_time_left > 0)
        return Facts::abandoning;
    if (record.peace_time_left > 0)
        return Facts::peace;
    return cell.isNebula() ? Facts::nebula : Facts::resource;
}

/// The rows of a card, one under the other, labels on the left and values beside them.
class CardRows {
public:
    CardRows(const Group& card, double top) : card_(card), y(top) {}

    Text row(std::string_view label, std::string_view value, Color color = COLOR_WHITE) {
        DisplayUtil::addFittedText(card_, label, {rowLeft, y}, labelStyle, valueLeft - rowLeft - 4);
        const Text shown =
            DisplayUtil::addFittedText(card_, value, {valueLeft, y}, valueStyle.colored(color), valueWidth);
        y += rowPitch;
        return shown;
    }
    /// A text across the label and value columns that takes no row of its own.
    Text note(std::string_view text, Color color, double width = infoSize.width - 20) {
        return DisplayUtil::addFittedText(card_, text, {rowLeft, y}, labelStyle.colored(color), width);
    }
    void next() { y += rowPitch; }
    void gap() { y += rowPitch / 2; }
    Point left() const { return {rowLeft, y}; }
    Point value() const { return {valueLeft, y}; }
    const Group& card() const { return card_; }

private:
    Group card_;
    double y;
};

/// The rows that the kind of cell calls for. Gives the text of the holder's name, where the way into its
/// alliance may stand.
Text addFacts(Kit& kit, Facts facts, const TerritoryInfo& record, CardRows& rows) {
    const Lang& lang = kit.game.lang;
    const std::string owner =
        record.owner_ally_id != 0 ? record.owner_ally_name : std::string(noAllianceName);
    const auto occupiedBy = [&] {
        return rows.row(lang.phrase_occupied_by, owner, ownerColor(record.owner_relation));
    };
    switch (facts) {
    case Facts::fortress: return rows.row(lang.phrase_occupied_by, owner);
    case Facts::contest: {
        const Text held = occupiedBy();
        rows.gap();
        rows.note(lang.phrase_rival_alliance, COLOR_LIGHT_CYAN);
        rows.next();
        const std::string& rival = record.compete_alliance_name;
        rows.row("", rival.empty() ? noAllianceName : rival,
                 relationColor(record.compete_relation, COLOR_ORANGE, COLOR_ORANGE));
        return held;
    }
    case Facts::abandoning: {
        const Text held = occupiedBy();
        rows.gap();
        rows.card().addText("abandoning...", rows.left(), labelStyle.colored(COLOR_RED));
        return held;
    }
    case Facts::peace: {
        const Text held = occupiedBy();
        rows.card().addText(lang.phrase_peace_time_left, rows.left(), labelStyle.colored(COLOR_GREEN));
        rows.next();
        kit.countDowns.show(rows.card(), record.peace_time_left, rows.left(),
                            CountDownStyle::FORTRESS_GALAXY_STYLE);
        return held;
    }
    case Facts::nebula: {
        const double chance = record.level * kit.game.units.PLANET_DATA.drop;
        rows.row(lang.phrase_drop_chance, StringUtil::commaNum(chance) + "%");
        // The holder goes unnamed here, but the way into its alliance still stands where it would be.
        const Text hidden = rows.card().addText(owner, rows.value(), valueStyle);
        hidden.setVisible(false);
        return hidden;
    }
    case Facts::resource:
        rows.row(lang.word_type, resourceName(lang, record.resID));
        rows.row(lang.word_prod, StringUtil::commaNum(record.prod) + "/h");
        return occupiedBy();
    }
    return {};
}

/// The holder's name becomes the way into its alliance, for a player who may apply to it.
void offerJoin(Kit& kit, const Group& card, const TerritoryInfo& record, const Text& owner) {
    if (!owner || record.owner_ally_id == 0 ||
        !offersJoin(kit.game.playerData, record.owner_ally_name, record.owner_ally_id))
        return;
    const Point place = owner.position() + Point{joinButton.size.width / 2, 0};
    owner.remove();
    const Id alliance = record.owner_ally_id;
    const std::string name = record.owner_ally_name;
    kit.button(card, joinButton, place, name, [&kit, alliance, name] { askToJoin(kit, name, alliance); });
    card.addImage("res/ui/starview_join_alliance1_y.png", place + Point{joinButton.size.width / 2 + 12, 0},
                  joinIconSize);
}

} // namespace

void TerritoryDetail::toggle(Territory& cell) {
    if (isOpen()) {
        remove();
        return;
    }
    open(cell);
}

void TerritoryDetail::remove() {
    selected.reset();
    outpostTroopsLayer.remove();
    itemOpsMenuLayer.remove();
    focusLayer.remove();
    if (lastEmitter)
        lastEmitter->setAlpha(1);
    lastEmitter.reset();
}

void TerritoryDetail::open(Territory& cell) {
    remove();
    map.forgetDetailWaitingForAnswer();
    map.hideAllPopups();
    selected = cell.coord();
    const Group& layer = cell.layer();
    if (!layer)
        return;
    Kit& kit = map.sharedKit();
    const TerritoryInfo& record = cell.info();

    focusLayer = layer.addGroup();
    const Image frame = focusLayer.addImage("res/ui/territory_mode_focus.png", {}, focusSize);
    frame.animate(
        {.time = focusTime, .easing = Easing::outElastic, .xScale = focusShrink, .yScale = focusShrink});
    frame.onTap([this] {
        remove();
        map.hideAllPopups();
    });
    if (record.occupy_start_ts && record.occupy_end_ts && *record.occupy_end_ts > *record.occupy_start_ts) {
        const Group bar = focusLayer.addGroup();
        bar.setScale(contestScale);
        // A contest already over on this device's clock only shows: the answer would draw it again.
        const bool ended = *record.occupy_end_ts <= kit.game.platform.clock.now();
        const SystemCoord here = cell.coord();
        TerritoryView& owner = map;
        ProgressView::showProgress(
            kit.game, bar, *record.occupy_start_ts, *record.occupy_end_ts,
            ended ? Action{} : Action{[&owner, here] { owner.refreshTerritory(here.galaxy, here.system); }});
    }
    if (cell.emitter()) {
        lastEmitter = *cell.emitter();
        lastEmitter->setAlpha(dimmedEmitter);
    }

    itemOpsMenuLayer = layer.addGroup();
    layer.toFront();
    itemOpsMenuLayer.swallowTouches();
    drawInfo(cell);
    drawMenu(cell);
    drawTroops(cell);
    keepOnScreen(cell);
}

void TerritoryDetail::drawInfo(Territory& cell) {
    Kit& kit = map.sharedKit();
    const Lang& lang = kit.game.lang;
    const TerritoryInfo& record = cell.info();
    const Facts facts = factsOf(cell);
    const Size size = facts == Facts::contest ? contestedInfoSize : infoSize;
    info = itemOpsMenuLayer.addGroup();
    // Glass that the cell's own marks and count-downs do not show through, as on the star map.
    const Group background = addGlass(
        info, facts == Facts::contest ? "res/ui/space_item_info_bg_l.png" : "res/ui/space_item_info_bg.png",
        {infoX, infoTop + size.height / 2}, size);
    background.onTap([this] { remove(); });
    const SystemCoord at = cell.coord();
    kit.button(info, bookmarkButton, Point{infoX + infoSize.width / 2 - 24, infoTop + 24},
               [this, at] { editBookMark(at); });

    const std::string title = cell.isArena()    ? lang.phrase_galaxy_fortress
                              : cell.isNebula() ? lang.phrase_nebula
                                                : territoryTitle(lang, record);
    DisplayUtil::addFittedText(info, title, {titleLeft, infoTop + 20}, titleStyle, titleWidth);
    info.addText(" [" + std::to_string(at.galaxy) + ":" + std::to_string(at.system) + "]",
                 {titleLeft, infoTop + 40}, coordsStyle);

    CardRows rows(info, infoTop + 40 + firstRowY + rowPitch / 2);
    offerJoin(kit, info, record, addFacts(kit, facts, record, rows));
    if (record.npc_num && *record.npc_num >= 0)
        showGuards(kit, info.addGroup({infoX, guardsY}), record, record.owner_relation, guardLook);
}

void TerritoryDetail::drawTroops(Territory& cell) {
    Kit& kit = map.sharedKit();
    const std::vector<VisionEntry> staying = stayingAt(kit.game.playerData.visionInfo, cell.coord(), 0);
    if (staying.empty())
        return;
    const Rect screen = kit.game.systemInfo.actualArea();
    const double halfWidth = stayingListSize.width * troopsScale / 2;
    const Point place{screen.x + halfWidth + troopsMargin, screen.centre().y};
    troopsRight = place.x + halfWidth;
    // The first fleet's detail waits for a tap on its rows, as on the star map: opened at once, it
    // would cover the cell's missions on a phone, and no touch would reach them without closing both.
    TerritoryView& owner = map;
    outpostTroopsLayer =
        showStayingList(kit, map.layer(), place, troopsFrom, stayingLook, staying,
                        [&owner](const VisionEntry& entry) { owner.showVisionInfoDetail(entry); });
}

void TerritoryDetail::keepOnScreen(Territory& cell) {
    // The screen as the map's fixed keys and bars leave it: none of them covers a fact or an order.
    const Rect visible = map.sharedKit().game.systemInfo.actualArea();
    const DetailRoom room = detailRoom(visible, map.topPanelFoot());
    const Rect& screen = room.area;
    const Point at = cell.layer().localToContent({});
    const double panelWidth = infoSize.width;
    const double left = at.x + infoX - panelWidth / 2, right = at.x + menuX + menuHalfWidth;
    const double top = at.y + infoTop;
    // The guard block adds to the facts' height, but not to their foot.
    const double bottom = std::max(info.bounds().bottom(), at.y + menuBottom);
    if (left < screen.x || right > screen.right()) {
        info.moveBy({nudge, 0});
        menu.moveBy({-nudge, 0});
    }
    if (left < screen.x)
        itemOpsMenuLayer.moveBy({leftShift * panelWidth, 0});
    else if (right > screen.right())
        itemOpsMenuLayer.setX(-rightPlace);
    else if (outpostTroopsLayer && left < troopsRight)
        // The list of fleets in sight stands at the screen's left. The whole detail moves clear of
        // it, so that the facts and the orders keep off the cell and its contest bar.
        itemOpsMenuLayer.moveBy({std::min(troopsRight - left, screen.right() - right), 0});
    // Facts above the screen go below the cell; facts under no more than the top bar move down only
    // as far as the bar still covers any of the detail, in the last step.
    if (top < visible.y)
        itemOpsMenuLayer.moveBy({0, 2 * panelAbove});
    else if (bottom > screen.bottom())
        itemOpsMenuLayer.moveBy({0, lowest - (bottom - at.y)});
    // Near a corner those steps can still leave a part under a key or a bar: the whole detail, with
    // the guard block that stands above the facts, then moves just clear of them.
    itemOpsMenuLayer.moveBy(room.shiftFor(itemOpsMenuLayer.bounds()));
}

void TerritoryDetail::editBookMark(SystemCoord cell) {
    Kit& kit = map.sharedKit();
    editBookmark(kit, map.layer(), {cell.galaxy, cell.system, 0}, kit.game.lang.word_territory);
}

} // namespace vantrel
