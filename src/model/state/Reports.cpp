/*
 * Turns the JSON of battle and spy reports into records without rejecting any input: a missing
 * value becomes an empty optional or a default. The helpers convert one side, buff list or section
 * each, and the two parse methods assemble them. BattleReport::parse then sums up in `isComplete`
 * whether the essential numbers arrived, and canBeReplayed builds on that.
 */
#include "model/state/Reports.h"

#include <algorithm>

#include "model/net/User/Fields.h"
#include "util/Guards.h"

namespace vantrel {
namespace {

// Takes the first `count` entries and ignores further ones; each is judged by itself, so one gap
// does not lose the others.
template <std::size_t count>
std::array<std::optional<double>, count> numbers(const Json& list) {
    std::array<std::optional<double>, count> values;
    for (std::size_t i = 0; i < count; ++i)
        values[i] = list.at(static_cast<std::int64_t>(i)).number();
    return values;
}

// A known 0 passes; only an empty optional fails.
bool allKnown(const std::array<std::optional<double>, 3>& values) {
    return std::ranges::count(values, std::optional<double>()) == 0;
}

// All or nothing: a single missing coordinate gives no place at all, so the fallback 0 below never
// ends up in a result.
ReportCoords coords(const Json& galaxy, const Json& system, const Json& position) {
    if (!galaxy.toInt() || !system.toInt() || !position.toInt())
        return {};
    return std::array{galaxy.intOr(0), system.intOr(0), position.intOr(0)};
}

// The `koords` list carries the body type as its fourth entry: 1, 20, 7, 3 means galaxy 1, system
// 20, position 7 and body type 3.
BattleReportSide reportSide(const Json& json) {
    const Json& koords = json["koords"];
    return {.name = json["name"].textOr(),
            .koords = coords(koords.at(0), koords.at(1), koords.at(2)),
            .bodyType = koords.at(3).intOr(0),
            .units = json["units"].number(),
            .losts = json["losts"].number(),
            .tech = numbers<3>(json["tech"])};
}

bool isWhole(const BattleReportSide& side) {
    return side.koords && side.units && side.losts && allKnown(side.tech);
}

TroopBuff troopBuff(const Json& json) {
    return {json["attack"].number(), json["shield"].number(), json["armor"].number()};
}

// A missing list gives an empty optional, which callers can tell from a list without flagships.
ShipBuffInfo::Flagships flagships(const Json& list) {
    if (!list.present())
        return {};
    return listOf(list, [](const Json& json) {
        return FlagshipBuffEntry{json["fs_type"].intOr(0), json["name"].textOr(),
                                 mapOf(json["troops"], troopBuff)};
    });
}

// Without this check a missing section would turn into empty counts, which mean that nothing is
// there.
SpyReport::Section spySection(const Json& json) {
    if (!json.present())
        return {};
    UnitCounts counts;
    take(json, counts);
    return counts;
}

} // namespace

// Text that cannot be parsed is read as an empty document, so the report comes back with defaults
// and `isComplete` false.
BattleReport BattleReport::parse(std::string_view text) {
    const Json json = Json::parse(text).value_or(Json());
    const Json& buffs = json["ship_buff_info"];
    // Designated initialisers have to follow the order in which the header declares the fields.
    BattleReport report{.attacker = reportSide(json["attacker"]),
                        .defender = reportSide(json["defender"]),
                        .targetType = json["koords"].at(3).intOr(0),
                        .result = json["result"].textOr(),
                        .att = json["att"].integerOr(0),
                        .steal = numbers<3>(json["steal"]),
                        .debris = numbers<2>(json["debris"]),
                        .battle_points = json["battle_points"].number(),
                        .honor = json["honor"].number(),
                        .ship_buff_info = {flagships(buffs["att"]), flagships(buffs["def"])},
                        .url = json["url"].textOr()};
    // Runs before anyone can call reportId, which therefore gives "0" for a rejected link.
    if (!isBattleReportLink(report.url))
        report.url.clear();
    // Debris may also be a bare 0 instead of a list. `numbers` finds no entries in that, so both
    // amounts are set to a known 0 here.
    if (json["debris"].number() == 0.0)
        report.debris.fill(0);
    if (json["items"].present())
        report.items = picturedItems(json["items"]);
    // Debris, points, honour and items may be missing without making the report incomplete.
    report.isComplete = isWhole(report.attacker) && isWhole(report.defender) && allKnown(report.steal);
    return report;
}

// `isComplete` has to be tested first: an empty optional also differs from 0.0, so unknown units
// would pass.
bool BattleReport::canBeReplayed() const {
    return isComplete && attacker.units != 0.0 && defender.units != 0.0;
}

// A url ending in "id=57" gives "57"; one that ends right after its first "=" gives "".
std::string BattleReport::reportId() const {
    const std::size_t sign = url.find('=');
    return sign == std::string::npos ? "0" : url.substr(sign + 1);
}

SpyReport SpyReport::parse(const Json& json) {
    SpyReport report{.koords = coords(json["galaxy"], json["system"], json["planet"]),
                     .is_moon = json["is_moon"].toInt() == 1,
                     .outpost = json["outpost"].intOr(0),
                     .defense = spySection(json["defense"]),
                     .fleet = spySection(json["fleet"]),
                     .tech = spySection(json["tech"]),
                     .building = spySection(json["building"])};
    // The keys are resource ids written as text. An entry is skipped when its key is no integer or
    // its amount no number, so an unknown amount is left out rather than shown as 0.
    for (const auto& [key, amount] : json["resource"].members())
        if (const auto id = Json(key).toInt(); id && amount.number())
            report.resource[*id] = amount.numberOr(0);
    return report;
}

// Filters after the conversion, so a present list can come back empty.
std::vector<DropItem> picturedItems(const Json& list) {
    std::vector<DropItem> items = listOf(list, dropItem);
    std::erase_if(items, [](const DropItem& item) { return item.img.empty(); });
    return items;
}

} // namespace vantrel
