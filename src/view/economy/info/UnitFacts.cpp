/*
 * Draws the block of facts above a unit's description and works out where that description starts.
 * drawUnitFacts chooses by id: ships and defences get up to two columns of text, alliance
 * technologies with effects get a table, and other units get nothing. For the columns, the lines
 * are first collected as Fact lists and only then drawn, so that an empty list can drop its
 * heading and give up its place.
 */
#include "view/economy/info/UnitFacts.h"

#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

// The left column ends at 40 + 340 = 380, which leaves 27 before the right one.
constexpr double rapidFireX = 40, propertiesX = 407;
constexpr double headingY = 12, linePitch = 23, columnWidth = 340, gapBelowFacts = 30;
/// Keeps the headings off the edge of the page.
constexpr double factsDrop = 12;
constexpr TextStyle headingStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle lineStyle{font::helvetica, 17, COLOR_LIGHT_CYAN, anchor::left};
constexpr Color threatColor{255, 138, 74};

// The x is relative to the strip, which itself stands at tableAt. The three columns therefore lie
// at 205, 395 and 565 on the page.
struct TableColumn {
    double x;
    double width;
};

constexpr TableColumn tableColumns[] = {{-175, 176}, {15, 150}, {185, 150}};
constexpr Point tableAt{380, 30};
constexpr Size stripSize{560, 44};
constexpr double stripPitch = 47, gapBelowTable = 80;
constexpr TextStyle cellStyle = type::medium(17, COLOR_LIGHT_CYAN);
constexpr Color effectColor{255, 222, 0};

// The colour defaults to that of a plain line; only rapid fire sets its own.
struct Fact {
    std::string text;
    Color color = lineStyle.color;
};

std::vector<Fact> rapidFire(const Lang& lang, const ShipInfo::RapidFireInfo& info) {
    std::vector<Fact> facts;
    // Turns each entry into one line: the other unit's name is filled into the phrase, and the
    // number of shots becomes the value. The two calls below fix the order, threats to this unit
    // first.
    const auto add = [&](const std::vector<ShipInfo::Shots>& list, const std::string& phrase, Color color) {
        for (const ShipInfo::Shots& shots : list)
            facts.push_back({labelled(lang, fillIn(phrase, lang.unit(shots.id).name), shots.count), color});
    };
    add(info.from, lang.phrase_rapidfire_from_unit, threatColor);
    add(info.to, lang.phrase_rapidfire_against_unit, COLOR_GREEN);
    return facts;
}

std::vector<Fact> properties(const Lang& lang, const ShipInfo::Figures& figures) {
    // The pairs refer to the strings of lang and figures without copying them. Of speed and fuel,
    // only the first figure is used.
    const std::pair<const std::string&, const std::string&> entries[] = {
        {lang.phrase_attack_strength, figures.attack}, {lang.phrase_shield_strength, figures.shield},
        {lang.phrase_armor_strength, figures.armor},   {lang.phrase_cargo_capacity, figures.capacity},
        {lang.phrase_basic_speed, figures.speed[0]},   {lang.phrase_fuel_usage, figures.fuel[0]},
    };
    std::vector<Fact> facts;
    // A figure left empty gets no line, and those after it move up.
    for (const auto& [label, value] : entries)
        if (!value.empty())
            facts.push_back({labelled(lang, label, value)});
    return facts;
}

/// Gives the place of the lowest line, or 0.
double drawColumn(const Group& page, double x, const std::string& heading, const std::vector<Fact>& facts) {
    // With 0 for an undrawn column, the caller can take the larger of two results without a
    // special case.
    if (facts.empty())
        return 0;
    double y = headingY + factsDrop;
    DisplayUtil::addFittedText(page, heading, {x, y}, headingStyle, columnWidth);
    // The step down comes before the drawing, so lines never cover the heading: it stands at 24,
    // the first line at 47, and a third at 93, which is then the result.
    for (const Fact& fact : facts)
        DisplayUtil::addFittedText(page, fact.text, {x, y += linePitch}, lineStyle.colored(fact.color),
                                   columnWidth);
    return y;
}

double getShipInfoPage(const Lang& lang, const ShipInfo& info, const Group& page) {
    const std::vector<Fact> shots = rapidFire(lang, info.RapidFire);
    const double left = drawColumn(page, rapidFireX, lang.word_rapidfire, shots);
    // Without rapid fire the properties take the left column. Otherwise the longer column counts:
    // three shots end at 93 and six properties at 162, so the text starts at 162 + 30 = 192.
    return std::max(left, drawColumn(page, shots.empty() ? rapidFireX : propertiesX, lang.word_property,
                                     properties(lang, info.FleetInfo)));
}

void drawStrip(const Group& page, int index, const std::array<std::string, 3>& cells) {
    const bool isHead = index == 0;
    // Strips are 44 high at a pitch of 47, which leaves 3 between them. Index 0 is the heading, so
    // the second effect stands at 30 + 2 * 47 = 124.
    const Group strip = page.addGroup(tableAt + Point{0, index * stripPitch});
    strip.addImage(isHead ? "res/ui/tech_buff_top_bg.png" : "res/ui/tech_buff_row_bg.png", {}, stripSize);
    for (std::size_t i = 0; i < cells.size(); ++i)
        DisplayUtil::addFittedText(strip, cells[i], {tableColumns[i].x, 0},
                                   isHead || i == 0 ? cellStyle : cellStyle.colored(effectColor),
                                   tableColumns[i].width);
}

double drawEffects(const Lang& lang, const std::vector<TechBuff>& effects, const Group& page) {
    int rows = 0;
    drawStrip(page, 0, {lang.word_attribute, lang.word_current, lang.word_upgraded});
    // The row number is raised before use because strip 0 is taken by the heading. An effect
    // without a current or next value shows "0".
    for (const TechBuff& effect : effects)
        drawStrip(page, ++rows, {effect.dscp, effect.current.value_or("0"), effect.next.value_or("0")});
    // Three effects give 3 * 47 + 80 = 221. The last strip stands at 30 + 141 = 171, so the text
    // starts 50 below that.
    return rows * stripPitch + gapBelowTable;
}

} // namespace

std::optional<double> drawUnitFacts(const Game& game, const Group& page, int unitId) {
    const auto& ships = game.units.SHIPINFOS;
    // MAX_TECH_ID itself is outside this range and MAX_FLEET_ID inside. The contains test has to
    // come before `at`, which needs an existing entry.
    if (unitId > MAX_TECH_ID && unitId <= MAX_FLEET_ID && ships.contains(unitId))
        return getShipInfoPage(game.lang, ships.at(unitId), page) + gapBelowFacts;

    // Looked up before the id is checked, so the pointer may be null for other units and is tested
    // before its effects are read.
    const UnitRecord* tech = game.playerData.getItemInfo(unitId);
    if (unitId >= UnitID::ALLIANCE_STORE_TECH && unitId <= UnitID::ALLIANCE_SHIELD_TECH && tech &&
        !tech->buff.empty())
        return drawEffects(game.lang, tech->buff, page);
    return std::nullopt;
}

} // namespace vantrel
