/*
 * Builds the star map's detail panel: a card of facts to the left of an item and a column of
 * action buttons to its right. openItemDetail turns away a target without usable data, has the old
 * panel removed, creates an ItemDetail, lets the fill function for the target's data call the add
 * methods, and calls finish last. The add methods advance counters of rows and buttons, so the
 * order of calls is the order on screen. The ItemDetail is a local that ends with openItemDetail,
 * while its layers live on in cells.common(); handlers must therefore capture copies or
 * longer-lived objects, not the ItemDetail.
 */
#include "view/starmap/ItemDetail.h"

#include <algorithm>

#include "model/screens/IMailView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/BigMapDetails.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"
#include "view/kit/MapControls.h"
#include "view/kit/Places.h"
#include "view/starmap/BookmarkEditor.h"
#include "view/starmap/CellState.h"
#include "view/starmap/StarTopPanel.h"

namespace vantrel {
namespace {

constexpr Millis focusTurnTime = 12'000;
constexpr double focusGrowth = 1.7;

// In points, from the item's centre.
constexpr Size cardSize{236, 200};
constexpr double itemMargin = 12, closerBy = 40, edgeSlack = 50;
/// Below the top bar, which the panel does not quite touch.
constexpr double barClearance = 2;
constexpr double cardPad = 14;
// Five rows, centred from -38 to 42, end at 52, above the foot buttons, whose tops are at 78 - 19
// = 59. A sixth, centred at 62, would share the buttons' height; the add methods do not check the
// count.
constexpr double titleY = -80, coordsY = -61, firstRowY = -38, rowPitch = 20, footY = 78;
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_CYAN);
constexpr TextStyle coordsStyle = type::body(13, COLOR_LIGHT_CYAN);
constexpr TextStyle labelStyle = type::body(13, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle valueStyle = type::body(13, COLOR_WHITE, anchor::right);
constexpr double labelWidth = 112, valueWidth = 112, noteWidth = cardSize.width - 2 * cardPad;
constexpr ButtonStyle mailButton{"res/ui/item_ops_mail_btn.png", {38, 38}};
constexpr ButtonStyle bookmarkButton{"res/ui/item_ops_bookmark_btn.png", {38, 38}};
constexpr double footGap = 28;
constexpr Size joinIconSize{18, 18};
constexpr double joinGap = 4;

constexpr ButtonStyle opsButton{
    "res/ui/item_ops_btn.png", {160, 36}, type::medium(14, COLOR_LIGHT_CYAN), {12, 0}, 112};
constexpr ButtonStyle redButton{
    "res/ui/item_ops_red_btn.png", {160, 36}, type::medium(14, {255, 196, 186}), {12, 0}, 112};
constexpr double buttonPitch = 40, columnPad = 8;
constexpr Size iconSize{26, 26};
constexpr double iconX = -opsButton.size.width / 2 + 19;

} // namespace

void openItemDetail(StarCells& cells, SolarSystemItem& item, const ItemTarget& target,
                    std::optional<Point> touch) {
    if (!item.layer())
        return;
    const auto* mine = std::get_if<MineInfo>(&target.info);
    if (target.type == ItemType::MINE_TYPE && !mine)
        return;
    if (std::holds_alternative<std::monostate>(target.info))
        return;

    // The refusals all come before this, so a request that is turned away leaves an open panel
    // alone. The removal must precede the ItemDetail below, whose constructor assigns its own
    // focusCorner and itemOpsMenuLayer over the old handles.
    cells.removeItemDetail();
    cells.starView.hideAllPopups();
    cells.kit.game.screens.territoryView->expect(
        PendingDetail{target.galaxy, target.system, target.position});

    ItemDetail detail(cells, item, target);
    if (const auto* planet = std::get_if<SystemPlanetRecord>(&target.info))
        fillPlanetDetail(detail, *planet);
    else if (const auto* arena = std::get_if<ArenaRecord>(&target.info))
        fillFortressDetail(detail, *arena);
    else if (const auto* system = std::get_if<SolarSystemRecord>(&target.info))
        fillOutpostDetail(detail, *system);
    else if (mine)
        fillMineDetail(detail, *mine);
    else if (const auto* pirate = std::get_if<SystemNpcRecord>(&target.info))
        fillPirateDetail(detail, *pirate);
    // Must follow the fill function, since it reads the name, the mail flag and the number of
    // buttons that the fill left behind. A mine's column gets no background.
    detail.finish(touch, !mine);
    cells.common().itemOpsMenuLayer.toFront();
}

ItemDetail::ItemDetail(StarCells& cells, SolarSystemItem& item, ItemTarget target)
    : kit(cells.kit), cells(cells), item(item), target(std::move(target)) {
    StarCells::Shared& open = cells.common();
    // In the item's own units, since the picture is a child of its layer and shares its scale: an
    // item 60 wide gets a square of 102.
    const double side = item.width() * focusGrowth;
    open.focusCorner = item.layer().addImage("res/ui/planet_focus_corner1.png", {}, Size{side, side});
    DisplayUtil::spin(open.focusCorner, focusTurnTime);

    item.layer().toFront();
    item.layer().parent().toFront();
    cells.starView.labelLayer().toFront();
    // The panel stands over the map's own layers, beside the item: the map does not move while it is
    // open, since any touch on the map closes it.
    open.itemOpsMenuLayer = kit.layer(cells.starView.layer());
    // The item's centre becomes the panel's origin. Card and column are offsets from it, which
    // fitAtTouch adds back to compare them with the screen.
    panel = open.itemOpsMenuLayer.addGroup(item.layer().localToContent({}));
    panel.swallowTouches();

    card_ = panel.addGroup();
    column = panel.addGroup();
    addGlass(card_, "res/ui/space_item_info_bg.png", {}, cardSize);
    // The parameter of the same name has been moved from by now, so the member is read through
    // this.
    const ItemTarget& place = this->target;
    DisplayUtil::addFittedText(card_, " " + coordsText(place.galaxy, place.system, place.position),
                               {0, coordsY}, coordsStyle, noteWidth);
}

// finish hands item.name to the bookmark editor, so this has to run before it. The title on the
// card may differ from the stored name.
void ItemDetail::setTitle(const std::string& title, const std::string& storedName) {
    item.name = storedName;
    DisplayUtil::addFittedText(card_, title, {0, titleY}, titleStyle, noteWidth);
}

// hasMail makes finish put the bookmark button at x 28, opposite this one at -28; without mail it
// sits in the middle. The handler holds the Kit by reference because the ItemDetail is gone by the
// time of a tap.
void ItemDetail::addMailButton(const std::string& toName, Id toId) {
    Kit& shared = kit;
    hasMail = true;
    kit.button(card_, mailButton, {-footGap, footY}, [&shared, toName, toId] {
        shared.game.screens.mailView->composeMail({.toName = toName, .toId = toId});
    });
}

void ItemDetail::addJoinControl(const Text& value, const std::string& allianceName, Id allianceId, Id holder,
                                bool takesApplications) {
    if (!offersJoin(kit.game.playerData, allianceName, holder))
        return;
    const std::string suffix = takesApplications ? ".png" : "_y.png";
    // The picture stands just right of the name: a name at the card's right edge makes room for it.
    const bool atRightEdge = value.anchor().x > 0.5;
    // A value row ends at x = 118 - 14 = 104. Moved left by 18 + 4 it ends at 82, and the icon,
    // centred at 82 + 4 + 9 = 95, ends at 104 instead.
    if (atRightEdge)
        value.moveBy({-joinIconSize.width - joinGap, 0});
    // x() is the anchored edge: already the right end of a right-anchored text, but the left end
    // of a left-anchored one, which needs its width added.
    const double nameRight = atRightEdge ? value.x() : value.x() + value.width();
    const Point iconAt{nameRight + joinGap + joinIconSize.width / 2, value.y()};
    card_.addImage("res/ui/starview_join_alliance1" + suffix, iconAt, joinIconSize);

    // The button spans name and icon together. A name 60 wide gives a width of 82 and a cover of
    // 86, centred on the pair, so 2 points hang over at each end.
    const double width = value.width() + joinGap + joinIconSize.width;
    const ButtonStyle cover{"", {width + joinGap, rowPitch}};
    Kit& shared = kit;
    kit.pictureButton(card_, "res/ui/starview_join_alliance2" + suffix, cover,
                      {iconAt.x + joinIconSize.width / 2 - width / 2, value.y()},
                      [&shared, allianceName, allianceId] { askToJoin(shared, allianceName, allianceId); });
}

// Takes the next free row: the first is centred at -38, the third at -38 + 2 * 20 = 2. The
// returned text is what addJoinControl needs to stand its icon beside the value.
Text ItemDetail::addRow(const std::string& label, const std::string& value, Color valueColor) {
    const double y = firstRowY + rows * rowPitch;
    ++rows;
    DisplayUtil::addFittedText(card_, label, {-cardSize.width / 2 + cardPad, y}, labelStyle, labelWidth);
    return DisplayUtil::addFittedText(card_, value, {cardSize.width / 2 - cardPad, y},
                                      valueStyle.colored(valueColor), valueWidth);
}

Text ItemDetail::addNote(const std::string& text, Color color) {
    const double y = firstRowY + rows * rowPitch;
    ++rows;
    return DisplayUtil::addFittedText(card_, text, {-cardSize.width / 2 + cardPad, y},
                                      labelStyle.colored(color), noteWidth);
}

void ItemDetail::addCountDown(Seconds left) {
    const double y = firstRowY + rows * rowPitch;
    ++rows;
    kit.countDowns.show(card_, left, {-cardSize.width / 2 + cardPad, y},
                        CountDownStyle::FORTRESS_GALAXY_STYLE, {.maxWidth = noteWidth});
}

Button ItemDetail::addButton(const std::string& label, std::string_view icon, Action action, bool red) {
    // The first button starts 8 points below the card's top, so its centre is at -100 + 8 + 18 =
    // -74; the next ones follow at -34 and 6.
    const double y = -cardSize.height / 2 + columnPad + opsButton.size.height / 2 + buttons * buttonPitch;
    ++buttons;
    const Button button = kit.button(column, red ? redButton : opsButton, {0, y}, label, std::move(action));
    button.layer().addImage(Picture(icon), {iconX, 0}, iconSize);
    return button;
}

void ItemDetail::finish(std::optional<Point> touch, bool columnBackground) {
    kit.button(card_, bookmarkButton, {hasMail ? footGap : 0, footY},
               [&shared = cells, target = target, name = item.name] { editBookmark(shared, target, name); });
    const double columnWidth = opsButton.size.width + 2 * columnPad;
    // Padding above and below, less the gap that would follow the last button: three buttons give
    // 120 + 16 - 4 = 132.
    const double columnHeight = buttons * buttonPitch + 2 * columnPad - (buttonPitch - opsButton.size.height);
    // Without a button the height would still come to 12, so the count is checked to avoid an
    // empty strip.
    if (columnBackground && buttons > 0) {
        const Group back =
            addGlass(column, "res/ui/item_ops_bg.png", {0, -cardSize.height / 2 + columnHeight / 2},
                     Size{columnWidth, columnHeight});
        // The glass is added after the buttons and would otherwise cover them.
        back.toBack();
    }

    // The item's width is in map units and the panel is in points, so the map's scale is applied.
    // An item 60 wide at scale 1 gives half 30, gap 42, cardX -42 - 118 = -160 and columnX 42 + 88
    // = 130.
    const double half = item.width() / 2 * cells.starView.systemLayer().xScale();
    double gap = half + itemMargin;
    double cardX = -gap - cardSize.width / 2, columnX = gap + columnWidth / 2;
    card_.setX(cardX);
    column.setX(columnX);
    // The screen as the map's fixed keys and bars leave it: none of them covers a fact or an order.
    const Rect screen = kit.game.systemInfo.actualArea();
    const DetailRoom room = detailRoom(screen, screen.y + StarTopPanel::depth + barClearance);
    if (touch)
        fitAtTouch(room.area, half, gap, columnWidth, columnHeight);
    // Also where no touch placed it, near a corner the panel moves just clear of the keys there.
    panel.moveBy(room.shiftFor(panel.bounds()));
}

void ItemDetail::fitAtTouch(const Rect& screen, double half, double gap, double columnWidth,
                            double columnHeight) {
    double cardX = card_.x(), columnX = column.x();
    const Point centre = panel.position();
    const auto cardLeft = [&] { return centre.x + cardX - cardSize.width / 2; };
    const auto columnRight = [&] { return centre.x + columnX + columnWidth / 2; };
    const bool isMine = target.type == ItemType::MINE_TYPE;
    // The first remedy pulls card and column 20 points each towards the item. The column may cross
    // the right edge by up to 50 points before this is tried, and a mine's column is not measured
    // there at all. With half 30, a gap of 42 becomes 22, so both parts overlap the item by 8
    // points.
    if (cardLeft() < screen.x || (!isMine && columnRight() > screen.right() + edgeSlack)) {
        gap -= closerBy / 2;
        cardX = -gap - cardSize.width / 2;
        columnX = gap + columnWidth / 2;
    }
    // If the card still crosses the left edge, both parts go to the right of the item, the card's
    // left edge landing exactly at half. With half 30 and cardX -140, the shift is 30 + 258 = 288
    // and cardX becomes 148.
    if (cardLeft() < screen.x) {
        const double shift = half - (cardX - cardSize.width / 2);
        cardX += shift;
        columnX += shift;
    } else if (!isMine && columnRight() > screen.right()) {
        // The mirror case puts the column's right edge at -half, with the card further left. With
        // half 30 and columnX 110, the shift is -30 - 198 = -228 and columnX becomes -118.
        const double shift = -half - (columnX + columnWidth / 2);
        cardX += shift;
        columnX += shift;
    }
    card_.setX(cardX);
    column.setX(columnX);

    // With what stands above the card, such as an outpost's guard block.
    const double top = std::min(centre.y - cardSize.height / 2, card_.bounds().y);
    // One shared y moves card and column, so their tops stay level. The top is corrected first and
    // the bottom is then measured with that shift included, so for content taller than the room
    // the bottom edge has the last word here.
    double y = 0;
    if (top < screen.y)
        y = screen.y - top;
    const double columnBottom = centre.y + y - cardSize.height / 2 + columnHeight;
    const double cardBottom = centre.y + y + cardSize.height / 2;
    if (const double bottom = std::max(columnBottom, cardBottom); bottom > screen.bottom())
        y -= bottom - screen.bottom();
    card_.setY(y);
    column.setY(y);
}

} // namespace vantrel
