/*
 * Turns a spy report into three panels side by side, with a line of resources at the foot. A
 * section of the report may be absent, which means that the probes learned nothing of it, or
 * present and empty, which means that there was nothing to find; the two lead to different
 * remarks. Sections are first made into lists of entries, which are never empty, and one panel
 * routine then draws such a list as rows or, for a lone remark, as centred text.
 */
#include "view/mail/SpyReportView.h"

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/ResourceIcons.h"
#include "view/mail/EntryList.h"

namespace vantrel {
namespace {

// Panels 248 wide at steps of 255 leave 7 between neighbours, so the step must stay above the
// width.
constexpr double panelWidth = 248, panelStep = 255, panelMargin = 5;
/// The title's band, as a share of the panel's height.
constexpr double titleBand = 32 / MailFrame::contentHeight;
constexpr double fadeHeight = 14;
constexpr TextStyle titleStyle = type::medium(16, COLOR_LIGHT_CYAN);
constexpr TextStyle verdictStyle = type::body(17).wrapped(remarkWidth).aligned(Align::centre);
constexpr EntryListStyle forceList{.rowHeight = 25, .fontSize = 14, .textX = 34, .textWidth = 122};
constexpr EntryListStyle levelList{.rowHeight = 25, .fontSize = 14, .textX = 34, .textWidth = 158};
// To the reader, not knowing counts as bad and a confirmed absence as good.
constexpr Color unknownColor = badColor, noneColor = goodColor;
constexpr int mostDigits = 4;

constexpr double resourceX = 28, resourceGap = 10, resourceLabelWidth = 90;
constexpr TextStyle resourceStyle = type::medium(15, COLOR_WHITE, anchor::left);

constexpr ResourceIcon resourceIcons[] = {resourceIcon::metal, resourceIcon::deuterium, resourceIcon::crystal,
                                          resourceIcon::energy};

Entry remark(const std::string& text, Color color) {
    return {.kind = Entry::Kind::remark, .text = text, .color = color};
}

/// A row for each unit of the section, or the one remark that says why there is none.
std::vector<Entry> entriesOf(const Game& game, const SpyReport::Section& section, const char* prefix,
                             const std::string& unknown, const std::string& none) {
    // Absence is tested first, because the section can be looked into only once it holds a value.
    if (!section)
        return {remark(unknown, unknownColor)};
    if (section->empty())
        return {remark(none, noneColor)};
    std::vector<Entry> entries;
    for (const auto& [id, count] : *section) {
        // An id without item info takes the picture of a default FoundItem, so its row is still
        // listed.
        entries.push_back({.text = unitName(game.lang, id),
                           .value = prefix + StringUtil::shortenNumber(count, mostDigits),
                           .picture = game.units.g_find_item_info(id).value_or(FoundItem()).imageSrc});
    }
    return entries;
}

// Joins defence and fleet into one list. A single remark stands for both only when both are
// absent, or both present and empty. With defence absent and the fleet empty the result has three
// entries: the unknown remark, the separator and the remark for no fleet.
std::vector<Entry> forceEntries(const Game& game, const SpyReport& report) {
    const Lang& lang = game.lang;
    if (!report.defense && !report.fleet)
        return {remark(lang.sentence_didnot_detect_any_intell, unknownColor)};
    // An absent section never equals an empty UnitCounts, so mixed cases go on to the joined list.
    if (report.defense == UnitCounts() && report.fleet == UnitCounts())
        return {remark(lang.sentence_no_unit, noneColor)};
    auto entries = entriesOf(game, report.defense, "X ", lang.phrase_defense_unknown, lang.phrase_no_defense);
    entries.push_back({.kind = Entry::Kind::separator});
    for (Entry& ship : entriesOf(game, report.fleet, "X ", lang.phrase_fleet_unknown, lang.phrase_no_fleet))
        entries.push_back(std::move(ship));
    return entries;
}

/// `column` is -1, 0 or 1.
void drawPanel(const MailFrame& frame, int column, const std::string& title, EntryListStyle style,
               std::vector<Entry> entries) {
    // Column -1 lies 255 to the left of the content's centre, column 1 as far to the right.
    const Rect panel = Rect::around(frame.content.centre() + Point{column * panelStep, 2},
                                    {panelWidth, frame.content.height});
    const double band = titleBand * panel.height;
    frame.layer.addImage("res/ui/spy_item_bg.png", panel);
    DisplayUtil::addFittedText(frame.layer, title, {panel.centre().x, panel.y + band / 2 + 1}, titleStyle,
                               remarkWidth);

    const Rect list{panel.x + panelMargin, panel.y + band + panelMargin, panel.width - 2 * panelMargin,
                    panel.height - band - 2 * panelMargin};
    // front() needs at least one entry, which entriesOf and forceEntries both guarantee. A remark
    // among other entries stays a row in the list.
    if (const Entry& first = entries.front(); entries.size() == 1 && first.kind == Entry::Kind::remark) {
        frame.layer.addText(first.text, list.centre(), verdictStyle.colored(first.color));
        return;
    }
    addEntryList(frame.layer, list, style, std::move(entries));
    // Added after the rows, to cover the last 14 units of the list.
    frame.layer.addImage("res/ui/listview_bottom_mask.png",
                         Rect{list.x, list.bottom() - fadeHeight, list.width, fadeHeight});
}

// Lays the line out from left to right with `at` as the running position, so the order of the
// calls is the order on screen. A label 80 wide puts the first icon at 28 + 80 + 10 = 118.
void drawResources(const Lang& lang, const SpyReport& report, const MailFrame& frame) {
    Point at{resourceX, frame.footY};
    const auto advance = [&at](const Node& drawn) { at.x += drawn.width() + resourceGap; };
    advance(DisplayUtil::addFittedText(frame.layer, labelled(lang, lang.word_resources, ""), at,
                                       resourceStyle.colored(COLOR_LIGHT_BLUE), resourceLabelWidth));
    for (const ResourceIcon& icon : resourceIcons) {
        const auto amount = report.resource.find(icon.id);
        // A resource missing from the report keeps its icon without a number; the iterator is read
        // only when the find succeeded.
        const bool known = amount != report.resource.end();
        advance(frame.layer.addImage(icon.picture, at, icon.size, anchor::left));
        advance(frame.layer.addText(known ? StringUtil::shortenNumber(amount->second, mostDigits) : "", at,
                                    resourceStyle));
    }
}

// A station's own type is used for the mail variant alone; otherwise the same report counts as a
// moon or a planet, by is_moon.
int bodyType(const SpyReport& report, ReportVariant variant) {
    const bool isStation = report.outpost == UnitID::OUTPOST_TYPE || report.outpost == UnitID::FORTRESS_TYPE;
    if (isStation && variant == ReportVariant::mail)
        return report.outpost;
    return report.is_moon ? UnitID::MOON_TYPE : UnitID::PLANET_TYPE;
}

} // namespace

void showSpyContent(const Game& game, const SpyReport& report, const MailFrame& frame,
                    ReportVariant variant) {
    const Lang& lang = game.lang;
    const std::string& unknown = lang.sentence_didnot_detect_any_intell;
    frame.showPlace(lang, lang.word_spy, reportCoordsText(report.koords, ':'), bodyType(report, variant));
    drawPanel(frame, -1, lang.word_defense_and_fleet, forceList, forceEntries(game, report));
    drawPanel(frame, 0, lang.word_technology, levelList,
              entriesOf(game, report.tech, "Lv ", unknown, lang.sentence_no_tech));
    drawPanel(frame, 1, lang.word_building, levelList,
              entriesOf(game, report.building, "Lv ", unknown, lang.sentence_no_building));
    drawResources(lang, report, frame);
}

} // namespace vantrel
