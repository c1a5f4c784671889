/*
 * Paints one battle report from top to bottom into the content area of a mail frame.
 * drawBattleReport makes a ReportPainter for a single call; its constructor adds a scroll view
 * and, inside that, a page group whose x origin is the middle of the content. The draw method then
 * places the names, flagships and table of figures at fixed heights, and ends with either the
 * dropped items or the points, honor and resources. Whether a flagship was drawn decides how wide
 * the table may be. Button callbacks outlive the painter, so they carry their own copies of what
 * they show.
 */
#include "view/mail/BattleReportView.h"

#include <cmath>
#include <span>

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "util/Json.h"
#include "view/kit/Captions.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/ResourceIcons.h"
#include "view/mail/ShipBuffOverlay.h"

namespace vantrel {
namespace {

// The report's x is measured from its middle: the attacker stands left of it, the defender right.
constexpr int attackerSide = -1, defenderSide = 1;
// Multiplied by attackerSide or defenderSide, so one constant serves both halves: the attacker's
// name is centred at -282, the defender's at 282.
constexpr double sideX = 282, nameY = 18, coordsY = 42, nameWidth = 180;
constexpr TextStyle nameStyle = type::medium(20, COLOR_LIGHT_CYAN);
constexpr TextStyle coordsStyle = type::light(15, COLOR_LIGHT_BLUE);
constexpr TextStyle versusStyle = type::medium(22, COLOR_ORANGE);
constexpr TextStyle winnerStyle = type::medium(17, COLOR_YELLOW);
constexpr double winnerY = 45, winnerWidth = 360;

constexpr double flagshipY = 114, buffY = 188;
constexpr Size flagshipSize{150, 150};
constexpr ButtonStyle buffButton{"res/ui/green_btn_bg.png", {70, 28}, type::medium(15)};

/// The table of figures, which narrows to stand between flagships.
struct TableShape {
    double width;
    double valueX;
};
// The narrow table reaches 195 from the middle, and a flagship 150 wide around 282 begins at 207,
// so 12 remain between them. Its values, up to 105 wide around 135, begin at 82.5, just beyond the
// labels, which end at 75.
constexpr TableShape wideTable{744, sideX}, narrowTable{390, 135};
constexpr double tableTop = 62, figureWidth = 105, figureLabelWidth = 150;
constexpr Color stripe = COLOR_CYAN.withAlpha(30);

constexpr double resultTop = 208, scoreLineHeight = 40;
// Two cards centred at -189 and 189 leave a gap of 12 between them, and their outer edges at 189 +
// 183 = 372 line up with those of the wide table.
constexpr double cardX = 189, cardWidth = 366, cardHeight = 96, cardMargin = 16, cardLine = 22;
constexpr double cardIndent = 28, labelWidth = 200, amountWidth = 120;
constexpr Size resourceIconSize{21, 21};
constexpr TextStyle headingStyle = type::medium(15, COLOR_YELLOW, anchor::left);
constexpr TextStyle labelStyle = type::body(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle amountStyle = type::medium(15, COLOR_WHITE, anchor::right);
constexpr double gapAboveCards = 14;

constexpr int itemsPerRow = 7;
constexpr double firstItemX = -160, itemStep = 80, itemCountY = 31, itemLabelWidth = 150, tooltipRise = 25;
constexpr ItemPictureStyle itemLook{.side = 38};

// A missing value gives an empty text without the unit, so an unknown technology level leaves its
// cell blank, while a known zero still shows with its "%".
std::string figure(std::optional<double> value, const char* unit = "") {
    return value ? numberText(*value) + unit : "";
}

/// The first of a side's flagships that has a picture; "" for none.
std::string flagshipPicture(const ShipBuffInfo::Flagships& flagships) {
    if (flagships)
        for (const FlagshipBuffEntry& flagship : *flagships)
            if (std::string picture = FLAGSHIP_IMGS(flagship.fs_type); !picture.empty())
                return picture;
    return "";
}

/// Draws one report, from top to bottom. It lives only that long, so no callback may capture it.
class ReportPainter {
public:
    // The second coordinate shares out spare height: content 60 taller than
    // MailFrame::contentHeight moves the whole page down by 30.
    ReportPainter(Kit& kit, const BattleReport& report, const MailFrame& frame)
        : kit(kit),
          lang(kit.game.lang),
          report(report),
          frame(frame),
          list(frame.layer.addScrollView(frame.content)),
          page(list.content().addGroup(
              {frame.content.width / 2, (frame.content.height - MailFrame::contentHeight) / 2})) {}

    void draw(ReportVariant variant) const {
        const bool isOwn = variant == ReportVariant::mail;
        const bool atMoon = report.defender.bodyType == UnitID::MOON_TYPE;
        // Only the player's own mail uses the report's targetType; a shared report derives the
        // type from the defender's body, which counts as a planet unless it is a moon.
        const int sharedType = atMoon ? UnitID::MOON_TYPE : UnitID::PLANET_TYPE;
        frame.showPlace(lang, lang.word_battlefield, reportCoordsText(report.defender.koords, '.'),
                        isOwn ? report.targetType : sharedType);
        drawName(report.attacker, attackerSide);
        drawName(report.defender, defenderSide);
        page.addText("V . S .", {0, nameY}, versusStyle);
        DisplayUtil::addOneLine(page, spacedLabelled(lang, lang.word_winner, winner()), {0, winnerY},
                                winnerStyle, winnerWidth);

        // Both results are stored before they are combined, because each call also draws. Joining
        // the calls with || would skip the defender's flagship whenever the attacker has one. A
        // flagship on either side is enough to narrow the table for both.
        const bool attackerHasShip = isOwn && drawFlagship(report.ship_buff_info.att, attackerSide);
        const bool defenderHasShip = isOwn && drawFlagship(report.ship_buff_info.def, defenderSide);
        drawFigures(attackerHasShip || defenderHasShip ? narrowTable : wideTable);
        // A list that is present but empty still takes this branch: the card appears with its
        // title alone, and the points, honor and resources are left out.
        if (isOwn && report.items)
            drawItems(*report.items);
        else
            drawResult();
    }

private:
    // Any result other than "a" or "r" is a draw if the report is complete. An incomplete one
    // gives an empty name, so the winner line keeps only its label.
    std::string winner() const {
        if (report.result == "a")
            return report.attacker.name;
        if (report.result == "r")
            return report.defender.name;
        return report.isComplete ? lang.phrase_battle_draw : "";
    }

    void drawName(const BattleReportSide& player, int side) const {
        DisplayUtil::addOneLine(page, player.name, {side * sideX, nameY}, nameStyle, nameWidth);
        DisplayUtil::addOneLine(page, reportCoordsText(player.koords, '.'), {side * sideX, coordsY},
                                coordsStyle, nameWidth);
    }

    // Tells draw whether this side takes up room beside the table. Without a picture there is no
    // buff button either.
    bool drawFlagship(const ShipBuffInfo::Flagships& flagships, int side) const {
        const std::string picture = flagshipPicture(flagships);
        if (picture.empty())
            return false;
        // The pictures face left, so the attacker's is mirrored.
        page.addImage(picture, {side * sideX, flagshipY}, flagshipSize).setScale(side, 1);
        // The callback binds the Kit itself and copies the layer and the buffs, so it needs
        // neither the painter nor the report when it is pressed later. The copied buffs cover both
        // sides, whichever button is used.
        kit.button(page, buffButton, {side * sideX, buffY}, "buff",
                   [&kit = kit, layer = frame.layer, buffs = report.ship_buff_info] {
                       displayShipBuff(kit, layer, buffs);
                   })
            .setDraggableLayer(list);
        return true;
    }

    void drawFigures(TableShape table) const {
        // The order here must match that of the labels below, since the loop reads all three
        // arrays with the same index. A new row needs an entry in both places.
        const auto figuresOf = [](const BattleReportSide& side) {
            return std::array{figure(side.units), figure(side.losts), figure(side.tech[0], "%"),
                              figure(side.tech[1], "%"), figure(side.tech[2], "%")};
        };
        const std::array labels{lang.phrase_battle_units, lang.phrase_lost_units, lang.phrase_weapon_tech,
                                lang.phrase_shield_tech, lang.phrase_armor_tech};
        const auto left = figuresOf(report.attacker), right = figuresOf(report.defender);
        const double step = kit.sizeFor(29, 28), size = kit.sizeFor(17, 15);
        // Rows are placed by their centres, hence the half step. Five rows of 29 end at 62 + 145 =
        // 207, one short of resultTop, so a taller step or a sixth row would run into the result.
        double y = tableTop + step / 2;
        for (std::size_t i = 0; i < labels.size(); ++i, y += step) {
            if (i % 2 == 0)
                page.addRoundedRect({0, y}, {table.width, step}, 3, stripe);
            DisplayUtil::addFittedText(page, labels[i], {0, y}, type::body(size, COLOR_LIGHT_BLUE),
                                       figureLabelWidth);
            DisplayUtil::addFittedText(page, left[i], {-table.valueX, y}, type::medium(size), figureWidth);
            DisplayUtil::addFittedText(page, right[i], {table.valueX, y}, type::medium(size), figureWidth);
        }
    }

    void drawResult() const {
        const double scoreY = resultTop + scoreLineHeight / 2;
        if (report.battle_points)
            drawLine({-cardX, scoreY}, withColon(lang, lang.phrase_tournament_points),
                     figure(report.battle_points));
        if (report.honor) {
            // An honor change of zero counts as a gain, in word and in colour.
            const bool gained = *report.honor >= 0;
            // Honor stands over the right card beside the points, or moves to the left when there
            // are none.
            drawLine({report.battle_points ? cardX : -cardX, scoreY},
                     labelled(lang,
                              kit.joinedWords(lang.word_honor, gained ? lang.word_gain : lang.word_loss), ""),
                     figure(report.honor))
                .setColor(gained ? goodColor : badColor);
        }
        // The cards begin at 248 below a score line, or at 222 without one.
        const double top =
            resultTop + (report.battle_points || report.honor ? scoreLineHeight : gapAboveCards);
        drawAmounts({-cardX, top}, lang.word_resources, report.steal);
        drawAmounts({cardX, top}, lang.word_debris, report.debris);
    }

    /// A label and its value at the two ends of a card's width. Gives the value.
    Text drawLine(Point centre, const std::string& label, const std::string& value, double indent = 0) const {
        // From the card's centre to its inner margin: 183 - 16 = 167. The indent moves only the
        // label, so the values stay aligned at the right.
        constexpr double reach = cardWidth / 2 - cardMargin;
        DisplayUtil::addFittedText(page, label, centre + Point{indent - reach, 0}, labelStyle, labelWidth);
        return DisplayUtil::addFittedText(page, value, centre + Point{reach, 0}, amountStyle, amountWidth);
    }

    /// Metal, crystal and, where there are three, deuterium.
    void drawAmounts(Point top, const std::string& title,
                     std::span<const std::optional<double>> amounts) const {
        // These names limit `amounts` to three entries, because the loop indexes them without a
        // check.
        const std::array names{lang.word_metal, lang.word_crystal, lang.word_deu};
        const Point toEdge{cardMargin - cardWidth / 2, 0};
        page.addImage("res/ui/infoview_bg2.png", top, Size{cardWidth, cardHeight}, anchor::top);
        // Centres the title and first two rows in the card: they lie at 15, 37 and 59 below its
        // top. A third row follows at 81 and still fits into the height of 96.
        Point at = top + Point{0, (cardHeight - 3 * cardLine) / 2};
        DisplayUtil::addFittedText(page, withColon(lang, title), at + toEdge, headingStyle, labelWidth);
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            at.y += cardLine;
            page.addImage(resourceIcon::square[i], at + toEdge, resourceIconSize, anchor::left);
            // Fractions are cut off, so 1234.9 is shown as 1234. A missing amount keeps its row,
            // with an empty value.
            drawLine(at, names[i], amounts[i] ? numberText(std::floor(*amounts[i])) : "", cardIndent);
        }
    }

    void drawItems(const std::vector<DropItem>& items) const {
        const Rect card{-wideTable.width / 2, resultTop + gapAboveCards, wideTable.width, cardHeight};
        const int count = static_cast<int>(items.size());
        // Rows beyond the first, which the card's own height already holds. Seven items give 6 / 7
        // = 0, eight give 1 and fifteen give 2; the max keeps an empty list at 0.
        const int extraRows = std::max(count - 1, 0) / itemsPerRow;
        page.addImage("res/ui/infoview_bg2.png", card.origin(),
                      Size{card.width, card.height + extraRows * itemStep}, anchor::topLeft);
        DisplayUtil::addFittedText(page, withColon(lang, lang.phase_get_items),
                                   {card.x + cardMargin, card.centre().y}, headingStyle, itemLabelWidth);
        for (int i = 0; i < count; ++i) {
            const Point first{firstItemX, card.centre().y - itemCountY / 3};
            // Column and row come from the index: item 9 falls in column 2 of row 1, at x = -160 +
            // 2 * 80 = 0 and 80 below the first row.
            drawItem(items[i], first + Point{i % itemsPerRow, i / itemsPerRow} * itemStep);
        }

        kit.toolsView.dropTooltipOnTouch(frame.layer, frame.content);
    }

    void drawItem(const DropItem& item, Point at) const {
        const Point tooltipAt = at - Point{0, itemLook.side / 2 + tooltipRise};
        addItemButton(kit, page, item.img, at, itemLook,
                      [&tools = kit.toolsView, page = page, tooltipAt, name = item.name] {
                          tools.ShowTooltip(page, tooltipAt, name);
                      })
            .setDraggableLayer(list);
        DisplayUtil::addFittedText(page, "x" + std::to_string(item.num), at + Point{0, itemCountY},
                                   amountStyle.anchored(anchor::centre), itemStep);
    }

    Kit& kit;
    const Lang& lang;
    const BattleReport& report;
    const MailFrame& frame;
    // Must stay declared before `page`, whose initialiser adds a group to this list's content;
    // members are initialised in the order of their declaration.
    ScrollView list;
    Group page;
};

} // namespace

void drawBattleReport(Kit& kit, const BattleReport& report, const MailFrame& frame, ReportVariant variant) {
    ReportPainter(kit, report, frame).draw(variant);
}

} // namespace vantrel
