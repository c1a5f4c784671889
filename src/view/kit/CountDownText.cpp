/*
 * Keeps the remaining seconds of each label in `allText` and rewrites the labels as they run down.
 * `show` adds an entry and draws it at once; `updateAllText` first drops entries whose text no
 * longer exists, then lowers and redraws the others, or passes them to `finish` once no time is
 * left. An entry stores its style and not its look, which `lookOf` supplies again at each redraw.
 */
#include "view/kit/CountDownText.h"

#include <limits>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

constexpr Color ice{187, 251, 255};
constexpr Color gold{241, 197, 46};
constexpr Color warning{255, 208, 199};
constexpr Seconds warningBelow = 10;

enum class Form { words, hours, shortest };

struct Look {
    // A null `caption` means the time stands alone. Otherwise it picks the phrase out of the
    // game's `Lang` at each redraw.
    TextStyle text;
    Form form;
    std::string Lang::*caption = nullptr;
};

Look lookOf(CountDownStyle style) {
    using enum CountDownStyle;
    using namespace anchor;
    switch (style) {
    case FLEET_ROUTE_STYLE: return {type::medium(33, ice), Form::hours};
    case WARP_GATE_STYLE:
        return {type::medium(18, ice, topLeft), Form::words, &Lang::phrase_teleport_available_after};
    case STORE_ITEM_STYLE: return {type::medium(16, warning, topLeft), Form::hours, &Lang::word_cd};
    case ACS_DEPLOY_STYLE: return {type::body(18, ice), Form::hours};
    case OVERVIEW_ITEM_REMAIN_TIME:
        return {type::medium(16, COLOR_LIGHT_BLUE, topLeft), Form::words, &Lang::phrase_remain_time};
    case REPAIR_SHIP_STYLE: return {type::medium(20, COLOR_LIGHT_CYAN), Form::hours};
    case DETECT_RADAR_STYLE:
        return {type::bold(18, COLOR_LIGHT_CYAN, left), Form::hours, &Lang::word_arrival};
    case FORTRESS_MANAGE_STYLE: return {type::bold(18, {0, 255, 0}, bottomLeft), Form::hours};
    case FORTRESS_WAR_STYLE: return {type::bold(18, gold, bottomLeft), Form::hours};
    case FORTRESS_ETA_STYLE: return {type::bold(18, gold), Form::hours};
    case FORTRESS_GALAXY_STYLE: return {type::body(12, COLOR_LIGHT_CYAN, left), Form::words};
    case SIDE_FLEET_STYLE: return {type::body(12, COLOR_LIGHT_CYAN), Form::shortest};
    case OUTPOST_FLEET_STYLE: break;
    }
    return {type::body(16, COLOR_LIGHT_CYAN, right), Form::shortest};
}

} // namespace

Text CountDowns::show(const Group& parent, Seconds seconds, Point at, CountDownStyle style,
                      CountDownOptions options) {
    Look look = lookOf(style);
    // Setting the colour once is enough, since redrawing changes only the wording and the font
    // size.
    if (look.form == Form::shortest && options.color)
        look.text.color = *options.color;
    // Without a limit the width is the largest double, so the shrinking never starts.
    const double maxWidth = options.maxWidth > 0 ? options.maxWidth : std::numeric_limits<double>::max();
    // The reference holds only until `allText` next grows or is erased from, so the caller gets
    // the text handle and not the entry.
    const CountDownText& label =
        allText.emplace_back(parent.addText("", at, look.text), style, seconds, maxWidth);
    render(label);
    return label.timeText;
}

void CountDowns::updateAllText() {
    std::erase_if(allText, [](const CountDownText& label) { return !label.timeText; });
    for (CountDownText& label : allText) {
        // Tested before the subtraction, so a label that reaches 0 shows that for one tick and is
        // finished on the next. Entries whose text stays come here again at every tick.
        if (label.leftTime <= 0) {
            finish(label);
            continue;
        }
        // With a `pause_delta` of 30, a label at 100 goes to 69 in one tick.
        label.leftTime -= 1 + game.playerData.pause_delta;
        render(label);
        // Overrides the style's colour and the caller's. A label created with less than 10 seconds
        // keeps its own colour until its first tick.
        if (label.leftTime < warningBelow)
            label.timeText.setColor(warning);
    }
}

void CountDowns::render(const CountDownText& label) const {
    const Look look = lookOf(label.style);
    const TimeForm form = look.form == Form::hours ? TimeForm::hours : TimeForm::words;
    const std::string time = look.form == Form::shortest ? StringUtil::formatShortTime(label.leftTime)
                                                         : game.stringUtil.formatTime(label.leftTime, form);
    const std::string caption = look.caption ? labelled(game.lang, game.lang.*look.caption, "") : "";
    DisplayUtil::setFittedText(label.timeText, caption + time, look.text, label.maxWidth);
}

void CountDowns::finish(const CountDownText& label) const {
    if (label.style == CountDownStyle::STORE_ITEM_STYLE)
        label.timeText.remove();
    else if (label.style == CountDownStyle::DETECT_RADAR_STYLE)
        label.timeText.setText(game.lang.word_arrived);
}

} // namespace vantrel
