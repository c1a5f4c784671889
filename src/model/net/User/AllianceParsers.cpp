/*
 * Turns the server's JSON about alliances into the records that the requests and screens work
 * with. Where take is used, a missing or unreadable value leaves the record's default; where the
 * Or methods are used, a fallback is put in at once. The three page functions share alliancePage
 * and differ only in the parser for a single entry. No game state is read or changed here, so the
 * functions may be called in any order.
 */
#include "model/net/User/AllianceParsers.h"

#include <algorithm>
#include <functional>

#include "model/net/User/Fields.h"

namespace vantrel {

namespace {

// Missing parts count as 0. Galaxy 2, system 15 and planet 7 give [2:15:7], and a player without
// coordinates gives [0:0:0].
std::string homeCoords(const Json& player) {
    return "[" + joinCoords(player["galaxy"].intOr(0), player["system"].intOr(0), player["planet"].intOr(0)) +
           "]";
}

// last_online stays optional, so that a time not given differs from 0; the sorting in
// allianceMembers and the intelligence flag in takeMembership depend on this. A role word other
// than owner or senator gives a plain member.
AllianceMember allianceMember(const Json& json) {
    const std::string role = json["role"].textOr();
    return {.id = json["id"].integerOr(0),
            .name = json["username"].textOr(),
            .last_online = json["last_online"].integer(),
            .role = role == "owner"     ? AllianceRole::owner
                    : role == "senator" ? AllianceRole::senator
                                        : AllianceRole::member,
            .coords = homeCoords(json),
            .points = json["points"].textOr()};
}

// Each take stands alone: a value that cannot be read leaves that one field at its default, and
// the rest of the entry is still filled.
BattleLogEntry battleLogEntry(const Json& json) {
    BattleLogEntry entry;
    take(json["time"], entry.time);
    take(json["attacker_name"], entry.attacker_name);
    take(json["attacker_galaxy"], entry.attacker_galaxy);
    take(json["attacker_system"], entry.attacker_system);
    take(json["attacker_planet"], entry.attacker_planet);
    take(json["defender_name"], entry.defender_name);
    take(json["defender_galaxy"], entry.defender_galaxy);
    take(json["defender_system"], entry.defender_system);
    take(json["defender_planet"], entry.defender_planet);
    take(json["ally_role"], entry.ally_role);
    take(json["win"], entry.win);
    return entry;
}

SharedReportEntry sharedReportEntry(const Json& json) {
    SharedReportEntry entry;
    take(json["id"], entry.id);
    take(json["type"], entry.type);
    take(json["name"], entry.name);
    take(json["bsl_id"], entry.bsl_id);
    take(json["time"], entry.time);
    take(json["galaxy"], entry.galaxy);
    take(json["system"], entry.system);
    take(json["planet"], entry.planet);
    take(json["mail_detail"], entry.mail_detail);
    // Kept as raw JSON, so whoever uses it has to check its shape.
    entry.spy_data = json["spy_data"];
    return entry;
}

BoardNote boardNote(const Json& json) {
    // The values are positional and must follow the field order of BoardNote. Swapping two of the
    // texts would still compile.
    return {json["id"].integerOr(0),  json["bsl_id"].integerOr(0), json["name"].textOr(),
            json["subject"].textOr(), json["text"].textOr(),       json["time"].textOr()};
}

template <class Entry>
AlliancePage<Entry> alliancePage(const Json& json, Entry (*parse)(const Json&)) {
    // Unlike everywhere else, text does not count as a number here.
    const auto takeNumber = [&](std::string_view key, int& field) {
        // A total_page of 3 is stored, but the text "3" leaves the default, although take alone
        // would accept it.
        if (json[key].isNumber())
            take(json[key], field);
    };
    // onlyList admits nothing but a real array, so a table in place of the list is not read as
    // entries.
    AlliancePage<Entry> page{.entries = listOf(onlyList(json["list"]), parse)};
    takeNumber("total_page", page.totalPageNum);
    takeNumber("per_page", page.perPageNum);
    takeNumber("current_page", page.currentPageNum);
    return page;
}

} // namespace

// Builds a whole new record and does not merge: a value missing from the JSON falls back to its
// default, not to what an earlier record held.
AllianceRecord allianceRecord(const Json& json) {
    AllianceRecord alliance;
    take(json["id"], alliance.id);
    take(json["name"], alliance.name);
    take(json["tag"], alliance.tag);
    take(json["slogan"], alliance.slogan);
    take(json["ally_text"], alliance.ally_text);
    take(json["owner"], alliance.owner);
    take(json["level"], alliance.level);
    take(json["is_max_level"], alliance.is_max_level);
    take(json["credit"], alliance.credit);
    take(json["upgrade_need"], alliance.upgrade_need);
    take(json["members"], alliance.members);
    take(json["max_member"], alliance.max_member);
    take(json["points"], alliance.points);
    take(json["rank"], alliance.rank);
    return alliance;
}

std::vector<AllianceMember> allianceMembers(const Json& list) {
    auto members = listOf(list, allianceMember);
    // An empty optional compares below any value, so with greater it goes last: 5, empty, 9
    // becomes 9, 5, empty. The sort is stable, so members with equal times keep the server's
    // order.
    std::ranges::stable_sort(members, std::greater{}, &AllianceMember::last_online);
    return members;
}

AllianceRequest allianceRequest(const Json& json) {
    // Positional like boardNote, so the order has to match the fields of AllianceRequest.
    return {json["id"].integerOr(0), json["username"].textOr(), homeCoords(json), json["points"].textOr()};
}

// The claim fields matter beyond display: claimAllianceResResponse later overwrites enable_claim
// and claim_lefttime in the stored record, without building it anew.
AllianceRes allianceRes(const Json& json) {
    AllianceRes storage;
    take(json["metal"], storage.metal);
    take(json["metal_perhour"], storage.metal_perhour);
    take(json["metal_max"], storage.metal_max);
    take(json["crystal"], storage.crystal);
    take(json["crystal_perhour"], storage.crystal_perhour);
    take(json["crystal_max"], storage.crystal_max);
    take(json["deuterium"], storage.deuterium);
    take(json["deuterium_perhour"], storage.deuterium_perhour);
    take(json["deuterium_max"], storage.deuterium_max);
    take(json["claim_metal"], storage.claim_metal);
    take(json["claim_crystal"], storage.claim_crystal);
    take(json["claim_deuterium"], storage.claim_deuterium);
    take(json["enable_claim"], storage.enable_claim);
    take(json["claim_lefttime"], storage.claim_lefttime);
    for (const Json& line : json["log"].values())
        storage.log.push_back(line.textOr());
    return storage;
}

AllianceListEntry allianceListEntry(const Json& json) {
    AllianceListEntry entry;
    take(json["id"], entry.id);
    take(json["name"], entry.name);
    take(json["tag"], entry.tag);
    take(json["members"], entry.members);
    take(json["owner"], entry.owner);
    take(json["slogan"], entry.slogan);
    take(json["rank"], entry.rank);
    return entry;
}

AlliancePage<BattleLogEntry> battleLogPage(const Json& json) {
    return alliancePage(json, battleLogEntry);
}

AlliancePage<SharedReportEntry> sharedReportPage(const Json& json) {
    return alliancePage(json, sharedReportEntry);
}

AlliancePage<BoardNote> boardPage(const Json& json) {
    return alliancePage(json, boardNote);
}

RelationAlliance relationAlliance(const Json& json) {
    RelationAlliance alliance;
    take(json["id"], alliance.id);
    take(json["name"], alliance.name);
    take(json["ceo"], alliance.ceo);
    take(json["point"], alliance.point);
    take(json["rank"], alliance.rank);
    take(json["member_num"], alliance.member_num);
    // Without a state the record's default stays. A number from 0 up to RelationState::requested
    // is cast; anything else, such as -1 or a word, becomes unknown. The check is needed because
    // the cast itself does not test for a named value. A state added after requested needs this
    // upper bound moved.
    if (json["state"].present()) {
        const std::optional<int> state = json["state"].toInt();
        alliance.state = state && *state >= 0 && *state <= static_cast<int>(RelationState::requested)
                             ? static_cast<RelationState>(*state)
                             : RelationState::unknown;
    }
    return alliance;
}

AllianceRelations allianceRelations(const Json& json) {
    // The three lists have the same entry format, so an alliance's group follows from the key it
    // came under, not from its state. Limits that are missing count as 0.
    return {.ally = listOf(json["ally"], relationAlliance),
            .enemy = listOf(json["enemy"], relationAlliance),
            .ally_request = listOf(json["ally_request"], relationAlliance),
            .max_ally_num = json["max_ally_num"].intOr(0),
            .max_enemy_num = json["max_enemy_num"].intOr(0)};
}

} // namespace vantrel
