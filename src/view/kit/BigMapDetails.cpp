/*
 * Draws the parts that the detail views of two maps share and answers small questions about
 * titles, colours and alliance applications. Fleets move in one direction: stayingAt picks and
 * sorts them, then showStayingList frames them and has addStayingRows lay out the rows. The guard
 * block is a loop instead: showGuards fills it and starts GuardClock, which rewrites the time each
 * second and at the end calls showGuards again, so the two must agree on when the time has passed.
 * Otherwise nothing is kept here between calls; what a later callback needs travels in its
 * captures.
 */
#include "view/kit/BigMapDetails.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

// The block of an outpost's own fleets: an upper and a lower line.
constexpr double guardUpperY = -11, guardLowerY = 11, guardWidth = 200;
constexpr Size guardIconSize{22, 22};
constexpr Millis guardTick = 1000;

// The exploration tips.
constexpr double tipsWidth = 520, tipsPad = 10;
// Anchored at its top left, so the page's position is its corner and the text grows downwards from
// there.
constexpr TextStyle tipsStyle = type::body(15, COLOR_LIGHT_CYAN, anchor::topLeft);

// The list of fleets staying at an outpost.
constexpr Size shipSize{34, 34}, timerSize{20, 20}, battleIconSize{26, 26};
// Anchored right, so counts of different lengths end at the same edge of the row.
constexpr TextStyle countStyle = type::medium(16, COLOR_WHITE, anchor::right);
constexpr int countDigits = 7;
constexpr Millis stayingSlideTime = 400;
constexpr TextStyle stayingTitleStyle = type::medium(20, COLOR_LIGHT_BLUE);

// Own and allied holders share one picture; a relation that is none of the three named ones gets
// the neutral picture.
std::string_view guardIcon(int relation) {
    if (relation == OwnerRelation::own || relation == OwnerRelation::allied)
        return "res/ui/npc_fleet_icon_friend.png";
    return relation == OwnerRelation::enemy ? "res/ui/npc_fleet_icon_enemy.png" : "res/ui/npc_fleet_icon.png";
}

/// A count of fleets with its icon in front, centred on `at`.
void addGuardCount(const Group& block, Point at, const std::string& lead, std::int64_t count,
                   std::string_view icon, const TextStyle& style) {
    // The text is made first because the icon's place depends on its fitted width. With a text 74
    // wide, the pair takes 74 + 22 + 4 = 100: the icon is centred at -39 and covers -50 to -28,
    // the text is centred at 13 and covers -24 to 50, which leaves the gap of 4 between them.
    const Group line = block.addGroup(at);
    const Text text = DisplayUtil::addFittedText(line, lead + "X " + std::to_string(count), {}, style,
                                                 guardWidth - guardIconSize.width);
    const double width = text.width() + guardIconSize.width + 4;
    line.addImage(icon, {-width / 2 + guardIconSize.width / 2, 0}, guardIconSize);
    text.setX(width / 2 - text.width() / 2);
}

/// Writes the time until the outpost's fleets are renewed once a second, for as long as it shows.
struct GuardClock {
    void operator()() const {
        // An empty text handle ends the chain, since no further tick is booked.
        if (!time)
            return;
        const Seconds left = outpost.npc_refresh_ts.value_or(0) - kit.game.platform.clock.now();
        // At exactly 0 the clock still writes the time and waits one more tick. Below 0 it hands
        // over to showGuards, which starts a clock only while more than 0 seconds are left, so the
        // two cannot call each other endlessly.
        if (left < 0)
            return showGuards(kit, block, outpost, relation, look);
        DisplayUtil::setFittedText(time, kit.game.lang.word_refresh + kit.game.stringUtil.formatTime(left),
                                   look.style, guardWidth);
        // Each tick books the next with a copy of this clock, so a single tick is pending at a
        // time.
        time.after(guardTick, *this);
    }

    Kit& kit;
    Group block;
    // A copy, so the redraw at the end shows the count and the renewal time as they were when the
    // block was filled.
    SystemControl outpost;
    int relation;
    // Held by reference through all the ticks, so a temporary look would dangle after the first.
    const GuardLook& look;
    Text time;
};

void addStayingRows(Kit& kit, const ScrollView& list, const std::vector<VisionEntry>& staying,
                    const StayingLook& look, const std::function<void(const VisionEntry&)>& open) {
    const PlayerData& playerData = kit.game.playerData;
    // Read once, so that all the fleets' times are measured from the same moment.
    const Seconds now = kit.game.platform.clock.now();
    const double width = list.width();
    bool first = true;
    for (const VisionEntry& entry : staying) {
        const Group title = list.addRow(look.titleHeight);
        const double y = look.titleHeight / 2;
        // The callbacks copy `open` and the entry, because they run long after the loop and the
        // caller's list may be gone by then.
        kit.pictureButton(title, "res/ui/outpost_troops_title_row_bg.png",
                          ButtonStyle{"", {width, look.titleHeight - 2}}, {width / 2, y},
                          [open, entry] { open(entry); })
            .setNoActiveImg()
            .setDraggableLayer(list);
        if (first)
            title.addImage("res/ui/outpost_battle_fleet_icon.png", {6 + battleIconSize.width / 2, y},
                           battleIconSize);
        DisplayUtil::addFittedText(title, entry.player, {width / 2 - 20, y}, look.playerStyle, 120);
        title.addImage("res/ui/timer_icon.png", {width - 76, y}, timerSize);
        // A leg already over on this device's clock shows no time left rather than a negative one.
        kit.countDowns.show(title, std::max<Seconds>(entry.directionEndTS - now, 0), {width - 8, y},
                            CountDownStyle::OUTPOST_FLEET_STYLE);
        for (const auto& [unit, count] : entry.troops) {
            const Group row = list.addRow(look.troopHeight);
            const double rowY = look.troopHeight / 2;
            row.addImage("res/ui/bookmarks_row.png", {width / 2, rowY}, Size{width, look.troopHeight - 2});
            // A unit without a picture keeps the space for it: the name stands at 16 + 34 = 50
            // either way, so the names line up.
            if (const std::string ship = playerData.getShipImgSrc(unit); !ship.empty())
                row.addImage(ship, {8 + shipSize.width / 2, rowY}, shipSize);
            DisplayUtil::addFittedText(row, kit.game.lang.unit(unit).name, {16 + shipSize.width, rowY},
                                       look.troopStyle, look.nameWidth);
            row.addText(StringUtil::alliancePointNumberStyle(static_cast<double>(count), countDigits),
                        {width - 10, rowY}, countStyle);
            row.onTap([open, entry] { open(entry); });
        }
        first = false;
    }
}

} // namespace

std::string levelTitle(int level, std::string_view name) {
    return "Lv. " + std::to_string(level) + " " + std::string(name);
}

std::string territoryTitle(const Lang& lang, const SystemControl& territory) {
    return levelTitle(territory.level,
                      territory.occupy_start_ts ? lang.phrase_contested_territory : lang.word_territory);
}

std::string resourceName(const Lang& lang, int resourceId) {
    switch (resourceId) {
    case UnitID::METAL: return lang.word_metal;
    case UnitID::CRY: return lang.word_crystal;
    case UnitID::DEU: return lang.word_deu;
    case UnitID::DARK_MATTER: return lang.word_darkmatter;
    default: return {};
    }
}

Color relationColor(int relation, Color enemy, Color other) {
    switch (relation) {
    case OwnerRelation::own: return COLOR_CYAN;
    case OwnerRelation::allied: return COLOR_LIGHT_BLUE;
    case OwnerRelation::enemy: return enemy;
    default: return other;
    }
}

void showExploreTips(Kit& kit, const Group& parent, const Rect& area) {
    const Lang& lang = kit.game.lang;
    const Group panel = kit.contentView.show(lang.phrase_explore_tips, parent);
    // The panel may come back empty, and then there is nothing to fill.
    if (!panel)
        return;
    const ScrollView list = panel.addScrollView(area);
    std::string text;
    // A blank line goes between tips, but not before the first one.
    for (const std::string* tip : {&lang.sentence_explore_tips_1of5, &lang.sentence_explore_tips_2of5,
                                   &lang.sentence_explore_tips_3of5, &lang.sentence_explore_tips_4of5,
                                   &lang.sentence_explore_tips_5of5})
        text += (text.empty() ? "" : "\n\n") + *tip;
    // Centres the page, but never closer to the edge than the padding: an area 600 wide puts it at
    // 40, one 530 wide would give 5 and so gets 10.
    const Point at{std::max(tipsPad, (area.width - tipsWidth) / 2), tipsPad};
    const Text page = list.content().addText(text, at, tipsStyle.wrapped(tipsWidth));
    // The padding counts twice, above and below the text, so the last line can scroll clear of the
    // edge.
    list.setContentExtent(page.height() + 2 * tipsPad);
}

bool offersJoin(const PlayerData& playerData, std::string_view allianceName, Id holder) {
    // The name "N/A" counts as no holder, just like an empty one.
    return !allianceName.empty() && allianceName != "N/A" && holder != 1 && playerData.isNoAlliance &&
           !playerData.isWaitingApply;
}

void askToJoin(Kit& kit, const std::string& allianceName, Id allianceId) {
    const Lang& lang = kit.game.lang;
    // Tested before the question is put, so the player is not asked to confirm an application that
    // has no addressee.
    if (allianceId == 0)
        return kit.noticeView.show(lang.word_sorry, lang.sentence_player_not_belong_alliance);
    kit.noticeView.show(lang.word_notice, lang.sentence_sure_to_apply_alliance + " < " + allianceName + " >",
                        NoticeStyle::STYLE_YESNO,
                        [&kit, allianceId] { kit.game.user.sendAllyApply(allianceId); });
}

void showGuards(Kit& kit, const Group& block, const SystemControl& outpost, int relation,
                const GuardLook& look) {
    // The clock calls this again on the same block, so what was drawn before has to go first.
    block.clear();
    const std::int64_t count = outpost.npc_num.value_or(0);
    const std::string_view icon = guardIcon(relation);
    block.addImage("res/ui/space_item_info_npc_refresh_bg.png", {}, guardBlockSize);
    // A missing renewal time counts as 0, which is long past, so such an outpost gets the plain
    // block without a clock.
    const bool counting = outpost.npc_refresh_ts.value_or(0) - kit.game.platform.clock.now() > 0;
    const TextStyle numberStyle = look.style.colored(look.countColor(relation, counting));
    if (!counting) {
        DisplayUtil::addFittedText(block, kit.game.lang.phrase_npc_fleet, {0, guardUpperY}, look.style,
                                   guardWidth);
        addGuardCount(block, {0, guardLowerY}, "", count, icon, numberStyle);
        return;
    }
    addGuardCount(block, {0, guardUpperY}, "NPC ", count, icon, numberStyle);
    const Text time = DisplayUtil::addFittedText(block, "", {0, guardLowerY}, look.style, guardWidth);
    // Called at once rather than after a tick, so the empty text just added is filled without a
    // second's delay.
    GuardClock{kit, block, outpost, relation, look, time}();
}

std::vector<VisionEntry> stayingAt(const std::vector<VisionEntry>& seen, SystemCoord system, int position) {
    std::vector<VisionEntry> staying;
    for (const VisionEntry& entry : seen)
        if (entry.endCoords == system && entry.end_planet == position &&
            entry.fleet_mess == FleetState::staying)
            staying.push_back(entry);
    // Stable, so fleets with the same arrival time keep the order in which they were seen:
    // arrivals 100, 300, 300 become the two 300s in their old order, then 100.
    std::ranges::stable_sort(staying, std::greater{}, &VisionEntry::arrive_ts);
    return staying;
}

Group showStayingList(Kit& kit, const Group& parent, Point place, double slide, const StayingListLook& look,
                      const std::vector<VisionEntry>& staying,
                      const std::function<void(const VisionEntry&)>& open) {
    const Group frame = parent.addGroup(place - Point{slide, 0});
    // Everything inside is laid out at full size and scaled as a whole: at 0.8 the 300 by 420
    // frame shows as 240 by 336.
    frame.setScale(look.scale);
    frame.swallowTouches();
    // Only x is animated, back to the `place` that the frame was shifted from, so `slide` changes
    // the start and not the end.
    frame.animate({.time = stayingSlideTime, .easing = Easing::outExpo, .x = place.x});
    addGlass(frame, "res/ui/outpost_troops_bg.png", {}, stayingListSize);
    DisplayUtil::addFittedText(frame, kit.game.lang.word_vision_fleets, {0, look.titleY}, stayingTitleStyle,
                               stayingListSize.width - 40);
    addStayingRows(kit, frame.addScrollView(look.list), staying, look.rows, open);
    return frame;
}

} // namespace vantrel
