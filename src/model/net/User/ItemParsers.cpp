/*
 * Builds the records of store items, buffs, luck boxes, flagships and crews from the server's
 * JSON. Most fields go through `take`, so one that is missing keeps the record's default. Nothing
 * is stored here: the callers run these functions over whole tables with listOf, takeList or
 * mapOf, or call them for a single block, and keep the result in the player's data.
 */
#include "model/net/User/ItemParsers.h"

#include "model/net/User/Fields.h"

namespace vantrel {

namespace {

/// A flagship's slots or skills by their number. There is no number 0, so here a list begins at 1.
template <class Parser>
auto fromOne(const Json& table, Parser parse) {
    std::map<int, std::invoke_result_t<Parser, const Json&>> records;
    for (const auto& [key, member] : table.members()) {
        // Unlike mapOf this keeps members that are not tables, since a crew slot holds a bare id.
        // A list [a, b] has the keys 0 and 1 and is stored under 1 and 2, while an object with the
        // keys 1 and 3 keeps them. A member that is not present is left out without moving the
        // ones after it.
        if (const auto number = numberedKey(key); number && member.present())
            records[table.isArray() ? *number + 1 : *number] = parse(member);
    }
    return records;
}

FlagshipSkill flagshipSkill(const Json& json) {
    return {json["current"].text(), json["next"].text(), json["desc"].textOr()};
}

// The prize and its `p` lie side by side in one object, so dropItem reads the same JSON. `p` is
// kept as text.
LuckBoxChance luckBoxChance(const Json& json) {
    return {dropItem(json), json["p"].textOr()};
}

} // namespace

StoreItem storeItem(const Json& json) {
    StoreItem item;
    take(json["id"], item.id);
    take(json["type"], item.type);
    take(json["name"], item.name);
    take(json["dscp"], item.dscp);
    take(json["icon_src"], item.icon_src);
    take(json["current_price"], item.current_price);
    take(json["original_price"], item.original_price);
    // hasNum tells a count that was not sent from a count of 0. recountItemsOnSale relies on it
    // before it copies a number.
    item.hasNum = take(json["num"], item.num);
    take(json["cd"], item.cd);
    take(json["recommend"], item.recommend);
    take(json["end_time"], item.end_time);
    take(json["left_time"], item.left_time);
    take(json["available_times"], item.available_times);
    return item;
}

// Filled by position, so the order must match the declaration of BuffEntry.
BuffEntry buffEntry(const Json& json) {
    return {json["id"].intOr(0), json["icon_src"].textOr(), json["rate"].number(), json["dscp"].textOr()};
}

// An empty block still yields a record, but with isKnown off, which sets it apart from boxes whose
// counts are really 0.
LuckBoxInfo luckBoxInfo(const Json& json) {
    LuckBoxInfo boxes{.isKnown = !json.empty()};
    take(json["silver_avail_count"], boxes.silver_avail_count);
    take(json["silver_max"], boxes.silver_max);
    take(json["silver_time_left"], boxes.silver_time_left);
    take(json["silver_key_num"], boxes.silver_key_num);
    boxes.silver_desc = listOf(json["silver_desc"], luckBoxChance);
    take(json["gold_avail_count"], boxes.gold_avail_count);
    take(json["gold_max"], boxes.gold_max);
    take(json["gold_time_left"], boxes.gold_time_left);
    take(json["gold_key_num"], boxes.gold_key_num);
    boxes.gold_desc = listOf(json["gold_desc"], luckBoxChance);
    return boxes;
}

FlagshipRecord flagshipRecord(const Json& json) {
    FlagshipRecord ship;
    take(json["id"], ship.id);
    take(json["type_id"], ship.type_id);
    take(json["name"], ship.name);
    take(json["level"], ship.level);
    take(json["maxLevel"], ship.maxLevel);
    // `class` is a C++ keyword, hence the different name of the field.
    take(json["class"], ship.shipClass);
    take(json["own"], ship.own);
    take(json["need"], ship.need);
    take(json["buyable"], ship.buyable);
    take(json["status"], ship.status);
    take(json["planet_id"], ship.planet_id);
    take(json["coords"], ship.coords);
    take(json["open_slot"], ship.open_slot);
    take(json["fleet_size"], ship.fleet_size);
    take(json["captain"], ship.captain);
    ship.prop = fromOne(json["prop"], flagshipSkill);
    // An entry that is not a number becomes 0 and its slot stays in the map.
    ship.crew = fromOne(json["crew"], [](const Json& crewId) { return crewId.integerOr(0); });
    return ship;
}

// type_id names the kind of crew and crew_id the single one, which UpgradeCrew sends; RecruitCrew
// sends the type.
CrewRecord crewRecord(const Json& json) {
    CrewRecord crew;
    take(json["type_id"], crew.type_id);
    take(json["crew_id"], crew.crew_id);
    take(json["name"], crew.name);
    take(json["rank"], crew.rank);
    take(json["level"], crew.level);
    take(json["max_level"], crew.max_level);
    take(json["xp"], crew.xp);
    take(json["max_xp"], crew.max_xp);
    take(json["fleet_size"], crew.fleet_size);
    take(json["skill_ship"], crew.skill_ship);
    take(json["skill_type"], crew.skill_type);
    take(json["skill_val"], crew.skill_val);
    take(json["own"], crew.own);
    take(json["need"], crew.need);
    take(json["flagship"], crew.flagship);
    take(json["role"], crew.role);
    take(json["isAssigned"], crew.isAssigned);
    return crew;
}

} // namespace vantrel
