/*
 * Writes the contents of one store row, for sale or held. Both kinds share the drawing of the name
 * and the text under it; a row on sale then gets a price tag and the count owned, while a held row
 * shows its count on the same tag. Nothing is remembered between calls: the OwnedCount returned
 * for a row on sale is the caller's handle for changing that figure later without redrawing the
 * row.
 */
#include "view/economy/store/StoreRow.h"

#include "model/data/Lang.h"
#include "util/LangType.h"
#include "view/economy/items/ItemRules.h"
#include "view/economy/items/ItemWidgets.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr char unknown[] = "??";

constexpr Point nameAt{ItemList::textX, -16};
constexpr double saleNameWidth = 174, heldNameWidth = 296;
constexpr Point dscpAt{ItemList::textX, 16}, coolDownAt{ItemList::textX, 6};
constexpr TextStyle dscpStyle = type::body(14, {150, 190, 214}, anchor::left);
constexpr double dscpWidth = 280;

constexpr Point ownedAt{382, -15};
constexpr TextStyle ownedLabel = type::light(13, COLOR_LIGHT_BLUE, anchor::right);
constexpr TextStyle ownedFigure = type::medium(16, COLOR_WHITE, anchor::right);
constexpr Color ownedGreen{72, 224, 104};
constexpr double ownedLabelWidth = 64, ownedFigureWidth = 40, ownedGap = 5;

constexpr Point tagAt{438, 0};
constexpr Size tagSize{90, 42}, discountTagSize{90, 62};
constexpr Point priceIconAt{-20, 0}, priceAt{14, 0};
constexpr Size priceIconSize{26, 26};
constexpr TextStyle tagFigure = type::medium(19, COLOR_YELLOW);
constexpr double priceWidth = 36, countWidth = 54;
constexpr Point discountAt{9, -15}, discountArrowAt{21, -15}, discountPriceShift{0, 11};
constexpr TextStyle discountStyle = type::bold(16, {255, 110, 128}, anchor::right);
constexpr Size discountArrowSize{18, 18};

double nameSize(const Kit& kit) {
    if (kit.writesChinese())
        return 24;
    return kit.languageIs(LangType::enUS) ? 20 : 18;
}

void drawTexts(Kit& kit, const Group& row, const StoreItem& item, double nameWidth, double room = 0) {
    // The room is taken off both widths alike: a held row that keeps 74 free fits its name into
    // 296 - 74 = 222 and cuts its description at 280 - 74 = 206.
    DisplayUtil::addFittedText(row, item.name, nameAt,
                               type::medium(nameSize(kit), COLOR_LIGHT_CYAN, anchor::left), nameWidth - room);
    // A running cool-down takes the place of the description.
    if (item.cd > 0)
        kit.countDowns.show(row, item.cd, coolDownAt, CountDownStyle::STORE_ITEM_STYLE,
                            {.maxWidth = dscpWidth - room});
    else
        DisplayUtil::addCutText(row, item.dscp, dscpAt, dscpStyle, dscpWidth - room);
}

void drawPrice(const Group& tag, const StoreItem& item) {
    const auto discount = promoteRate(item);
    tag.addImage(priceTag, {}, discount ? discountTagSize : tagSize);
    if (discount) {
        tag.addText(*discount, discountAt, discountStyle);
        tag.addImage("res/ui/promote_Arrow.png", discountArrowAt, discountArrowSize);
    }
    // Icon and figure share a group so that a discount moves both down by 11 together, below the
    // discount's own figure and arrow.
    const Group line = tag.addGroup(discount ? discountPriceShift : Point());
    const auto price = StoreRow::price(item);
    line.addImage(darkMatterIcon, priceIconAt, priceIconSize);
    DisplayUtil::addShadowEffect(DisplayUtil::addFittedText(line, price ? std::to_string(*price) : unknown,
                                                            priceAt, tagFigure, priceWidth));
}

} // namespace

// Label and figure start at the same right edge, with the figure empty. The first call of set
// moves the label aside, so it has to follow construction.
OwnedCount::OwnedCount(const Kit& kit, const Group& row)
    : ownDscpText(DisplayUtil::addFittedText(row, withColon(kit.game.lang, kit.game.lang.word_own), ownedAt,
                                             ownedLabel, ownedLabelWidth)),
      ownNumValueText(row.addText("", ownedAt, ownedFigure)) {}

void OwnedCount::set(const std::string& count) const {
    // The figure comes first because the label is placed by its measured width: a figure 30 wide
    // puts the label's right edge at 382 - 30 - 5 = 347.
    DisplayUtil::setFittedText(ownNumValueText, count, ownedFigure, ownedFigureWidth);
    ownNumValueText.setColor(count == "0" ? COLOR_ORANGE : ownedGreen);
    ownDscpText.setX(ownedAt.x - ownNumValueText.width() - ownedGap);
}

std::optional<std::int64_t> StoreRow::price(const StoreItem& item) {
    return item.current_price ? item.current_price : item.original_price;
}

std::string StoreRow::num(const StoreItem& item) {
    return item.hasNum ? std::to_string(item.num) : unknown;
}

OwnedCount StoreRow::drawOnSale(Kit& kit, const Group& row, const StoreItem& item, const std::string& owned) {
    drawTexts(kit, row, item, saleNameWidth);
    drawPrice(row.addGroup(tagAt), item);
    const OwnedCount count(kit, row);
    count.set(owned);
    return count;
}

void StoreRow::drawHeld(Kit& kit, const Group& row, const StoreItem& item, double room) {
    drawTexts(kit, row, item, heldNameWidth, room);
    // The tag gives way to the left by the same room, for 74 from x 438 to 364, while the name
    // keeps its place.
    const Point at = tagAt - Point{room, 0};
    row.addImage(priceTag, at, tagSize);
    DisplayUtil::addFittedText(row, "X " + num(item), at, tagFigure, countWidth);
}

} // namespace vantrel
