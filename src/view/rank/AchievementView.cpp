/*
 * Fills the shared content panel with one row per tournament record, or a single sentence when
 * there are none. While the panel is open the native input fields are hidden, and hidFields
 * remembers that this view owes their return. Opening starts by closing, so a second request first
 * settles what the previous one left behind.
 */
#include "view/rank/AchievementView.h"

#include <utility>

#include "model/data/Lang.h"
#include "model/state/RankRecords.h"
#include "util/Json.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr double rowHeight = 84, listInset = 6;
// Four units lower than the row's pitch of 84, which leaves the gap between plates.
constexpr Size rowSize{509, 80};
constexpr TextStyle emptyStyle = type::light(20, COLOR_LIGHT_BLUE);
// The badge covers 24 to 76 from the plate's left edge, so lines from 96 to 496 clear it and stay
// within the 509 of the plate.
constexpr double lineX = 96, lineWidth = 400;
constexpr double firstLineY = -22, pointsY = 4, dateY = 26;
constexpr TextStyle placeStyle = type::medium(19, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle pointsStyle = type::light(17, {191, 242, 255}, anchor::left);
constexpr TextStyle dateStyle = type::body(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr Point badgeAt{50, 0};
constexpr Size badgeSize{52, 60};

/// The pictures of the first three places; the others have none.
constexpr const char* badges[] = {"res/ui/rank_1_badge.png", "res/ui/rank_2_badge.png",
                                  "res/ui/rank_3_badge.png"};

const char* placeSuffix(int place) {
    switch (place) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

void AchievementView::show(const std::vector<AchievementEntry>& records) {
    close();
    if (!parent)
        return;
    // Native fields draw above every panel, so the marked ones hide until this one closes.
    kit.autoHideInputArea.hide();
    // Set only after the close() above, which would otherwise clear it and bring the fields back.
    hidFields = true;
    ContentView& panel = kit.contentView;
    layer = panel.show(lang.word_achievement, parent);
    panel.closeBtnCallback = [this] { close(); };

    const Rect area = panel.listArea();
    if (records.empty()) {
        DisplayUtil::addFittedText(layer, lang.sentence_player_no_achievement, area.centre(), emptyStyle,
                                   area.width - 40);
        return;
    }
    const ScrollView list =
        layer.addScrollView(Rect::around(area.centre(), {area.width, area.height - 2 * listInset}));
    for (const AchievementEntry& record : records)
        drawRow(list.addRow(rowHeight).addGroup({area.width / 2, rowHeight / 2}), record);
}

// The row group is centred on its plate, so `origin` moves the offsets to the left edge, at
// -254.5.
void AchievementView::drawRow(const Group& row, const AchievementEntry& record) {
    row.addImage("res/ui/overview_row_bg.png", {}, rowSize);
    const Point origin{-rowSize.width / 2, 0};
    const int place = record.match_rank_in_group;
    // Guards the array: place 1 takes badges[0], while 0 or 4 gets no picture.
    if (place >= 1 && place <= 3)
        row.addImage(badges[place - 1], origin + badgeAt, badgeSize);
    const std::string group =
        record.match_group_id.empty() ? lang.phrase_not_available : record.match_group_id;
    const std::string ordinal = std::to_string(place) + placeSuffix(place);
    DisplayUtil::addFittedText(
        row, fillIn(lang.phrase_record_place, ordinal) + "  " + fillIn(lang.phrase_record_group, group),
        origin + Point{lineX, firstLineY}, placeStyle, lineWidth);
    // Points that cannot be parsed are shown as 0.
    const double points = parseNumber(record.match_points).value_or(0);
    DisplayUtil::addFittedText(row, labelled(lang, lang.word_points, StringUtil::shortenNumber(points)),
                               origin + Point{lineX, pointsY}, pointsStyle, lineWidth);
    DisplayUtil::addFittedText(row, stringUtil.formatDate(record.TS, DateForm::dateOnly),
                               origin + Point{lineX, dateY}, dateStyle, lineWidth);
}

// The panel is closed only while this view's layer still exists, so a successor in the same panel
// is left alone. The flag is cleared in either case, even when an open notice keeps the fields
// hidden.
void AchievementView::close() {
    if (layer)
        kit.contentView.close();
    // The fields hidden when the panel opened, and any that opened beneath it since, also when another
    // panel took its place.
    if (std::exchange(hidFields, false) && !kit.noticeView.isShowing())
        kit.autoHideInputArea.show();
}

// Drops the claim on the fields without showing them, so a later close() leaves them as they are.
void AchievementView::reset() {
    hidFields = false;
}

} // namespace vantrel
