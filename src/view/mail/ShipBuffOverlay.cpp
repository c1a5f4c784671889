/*
 * Shows a dialog that lists the ship buffs of a battle's two sides in two columns.
 * `displayShipBuff` draws each side that is present, `buffEntries` flattens that side's flagships
 * into headings and rows, and `percentText` writes the values. Nothing is kept here between calls.
 */
#include "view/mail/ShipBuffOverlay.h"

#include <cmath>

#include "model/data/Lang.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/Dialog.h"
#include "view/mail/EntryList.h"

namespace vantrel {
namespace {

constexpr DialogStyle overlayStyle{.frame = "res/ui/config_bg.png",
                                   .size = {540, 380},
                                   .titleY = 84,
                                   .closeX = 634,
                                   .closeButton = button::cross.sized({36, 36})};
constexpr Rect innerArea{150, 120, 500, 290};
// The lists are 230 wide and centred at 278 and 522, so they span 163 to 393 and 407 to 637,
// inside the area's 150 to 650.
constexpr double attackerX = 278, defenderX = 522, headingY = 146, listY = 284;
constexpr Size listSize{230, 220};
constexpr TextStyle headingStyle = type::medium(18, COLOR_YELLOW);
constexpr EntryListStyle listStyle{.rowHeight = 20, .fontSize = 14, .textX = 8, .textWidth = 166};

// Six decimals of the percentage survive the rounding, so 0.0725 still reaches `shortenNumber` as
// 7.25.
std::string percentText(double fraction) {
    // 0.07 times 100 is a hair above 7, and would be rounded up to 8.
    constexpr double precision = 1e6;
    return "+" + StringUtil::shortenNumber(std::round(fraction * 100 * precision) / precision, 4) + "%";
}

std::vector<Entry> buffEntries(const Lang& lang, const std::vector<FlagshipBuffEntry>& flagships) {
    std::vector<Entry> entries;
    for (const FlagshipBuffEntry& flagship : flagships) {
        entries.push_back({Entry::Kind::heading, flagship.name});
        for (const auto& [unit, buff] : flagship.troops) {
            const auto add = [&](const std::string& word, auto fraction) {
                // A buff that is not set adds no row.
                if (fraction)
                    entries.push_back({.text = shipSkill(lang, unit, word), .value = percentText(*fraction)});
            };
            add(lang.word_attack, buff.attack);
            add(lang.word_shield, buff.shield);
            add(lang.word_armor, buff.armor);
        }
        // A heading still at the end means that none of its troops added a row. `back` is valid
        // here, as the heading itself was pushed above.
        if (entries.back().kind == Entry::Kind::heading)
            entries.push_back({.text = "No buff."});
    }
    return entries;
}

} // namespace

void displayShipBuff(Kit& kit, const Group& parent, const ShipBuffInfo& buffs) {
    const Lang& lang = kit.game.lang;
    const Group layer = addDialog(kit, parent, overlayStyle, lang.word_buffs);
    layer.addImage("res/ui/inside_fortress_btm_bg.png", innerArea);

    const auto drawColumn = [&](double x, std::string_view heading, const ShipBuffInfo::Flagships& side) {
        // A side that is absent gets neither heading nor list; one that is present but has no
        // flagships keeps its heading over an empty list.
        if (!side)
            return;
        layer.addText(heading, {x, headingY}, headingStyle);
        addEntryList(layer, Rect::around({x, listY}, listSize), listStyle, buffEntries(lang, *side));
    };
    drawColumn(attackerX, "Attacker", buffs.att);
    drawColumn(defenderX, "Defender", buffs.def);
}

} // namespace vantrel
