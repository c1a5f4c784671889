/*
 * Shows a vector of entries as a scrolling table, in which drawEntry paints a row from its index
 * and the common style. The row callback owns the entries, so the caller need not keep them.
 */
#include "view/mail/EntryList.h"

#include "platform/ScrollView.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

constexpr Color shades[] = {COLOR_LIGHT_CYAN, COLOR_LIGHT_BLUE};
constexpr Color stripe = COLOR_CYAN.withAlpha(24);
constexpr double margin = 10, valueGap = 3;

void drawEntry(const Group& row, const Entry& entry, int index, double width, const EntryListStyle& style) {
    const double y = style.rowHeight / 2;
    // Shade and stripe follow the position in the whole list, so separators and remarks count too,
    // though they use neither.
    const Color shade = shades[index % 2];
    if (entry.kind == Entry::Kind::separator) {
        row.addLine({{margin, y}, {width - margin, y}}, COLOR_WHITE.withAlpha(150));
        return;
    }
    if (entry.kind == Entry::Kind::remark) {
        DisplayUtil::addFittedText(row, entry.text, {width / 2, y}, type::body(style.fontSize, entry.color),
                                   remarkWidth);
        return;
    }
    if (index % 2 == 0)
        row.addRect(Rect{0, 0, width, style.rowHeight}, stripe);
    if (!entry.picture.empty())
        row.tryImage(entry.picture, {style.textX / 2, y}, Size{style.rowHeight, style.rowHeight});
    const auto face = entry.kind == Entry::Kind::heading ? type::bold : type::body;
    const Text text = DisplayUtil::addFittedText(row, entry.text, {style.textX, y},
                                                 face(style.fontSize, shade, anchor::left), style.textWidth);
    // The value gets what the name leaves over: at width 300 and textX 40, a name 120 wide leaves
    // 300 - 10 - 3 - 40 - 120 = 127.
    DisplayUtil::addFittedText(row, entry.value, {width - margin, y},
                               type::medium(style.fontSize, shade, anchor::right),
                               width - margin - valueGap - style.textX - text.width());
}

} // namespace

void addEntryList(const Group& parent, Rect area, EntryListStyle style, std::vector<Entry> entries) {
    // The count must be taken here, before the next statement moves the entries into the callback.
    TableOptions options{.rowCount = static_cast<int>(entries.size()), .rowExtent = style.rowHeight};
    options.drawRow = [entries = std::move(entries), width = area.width, style](Group row, int index) {
        drawEntry(row, entries[index], index, width, style);
    };
    parent.addTableView(area, std::move(options));
}

} // namespace vantrel
