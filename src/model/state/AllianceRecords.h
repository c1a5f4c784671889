#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/state/CommonRecords.h"
#include "util/Json.h"

namespace vantrel {

/// The outcome of the last alliance answer.
enum class AllianceStatus {
    UNKNOWN = 0,
    ALLY_NOT_CREATED = 1,
    APPLY_WAIT = 2,
    APPLY_CANCEL = 3,
    ALLY_CREATED = 4,
    ALLY_MANAGE = 5,
    ALLY_DISMISSED = 6,
    ALLY_SEARCH_RESULT = 7,
    ALLY_APPLY_SEND = 8,
    ALLY_QUIT = 9,
    ALLY_MAIL_SENT = 10,
    ALLY_APPLY_FULL = 11,
};

enum class AllianceRole { member, owner, senator };

/// The owner and the senators run the alliance: they decide on applications, and may delete what
/// others posted on the board or shared.
constexpr bool leads(AllianceRole role) {
    return role == AllianceRole::owner || role == AllianceRole::senator;
}

struct AllianceRecord {
    Id id = 0;
    std::string name;
    std::string tag;
    std::optional<std::string> slogan;
    std::optional<std::string> ally_text; ///< For members only.
    std::string owner;
    int level = 0;
    bool is_max_level = false;
    double credit = 0;
    /// Credit for the next level. Unsent, it counts as 1, so a bar without credit stays empty.
    double upgrade_need = 1;
    int members = 0;
    int max_member = 1;
    std::optional<double> points;
    std::optional<int> rank;
};

struct AllianceMember {
    Id id = 0;
    std::string name;
    std::optional<std::int64_t> last_online; ///< Days ago.
    AllianceRole role = AllianceRole::member;
    std::string coords; ///< "[galaxy:system:planet]"
    std::string points; ///< As the server words them.
};

/// An application to join.
struct AllianceRequest {
    Id id = 0;
    std::string name;
    std::string coords;
    std::string points;
};

/// The alliance's storage.
struct AllianceRes {
    double metal = 0;
    double metal_perhour = 0;
    double metal_max = 0;
    double crystal = 0;
    double crystal_perhour = 0;
    double crystal_max = 0;
    double deuterium = 0;
    double deuterium_perhour = 0;
    double deuterium_max = 0;
    double claim_metal = 0; ///< The player's daily share.
    double claim_crystal = 0;
    double claim_deuterium = 0;
    bool enable_claim = false;
    Seconds claim_lefttime = 0;
    std::vector<std::string> log;
};

/// A search result.
struct AllianceListEntry {
    Id id = 0;
    std::string name;
    std::string tag;
    int members = 0;
    std::string owner;
    std::optional<std::string> slogan;
    std::optional<int> rank;
};

template <class Entry>
struct AlliancePage {
    int totalPageNum = 1;
    int perPageNum = 30;
    int currentPageNum = 1;
    std::vector<Entry> entries;
};

struct BattleLogEntry {
    std::string time;
    std::string attacker_name;
    int attacker_galaxy = 0;
    int attacker_system = 0;
    int attacker_planet = 0;
    std::string defender_name;
    int defender_galaxy = 0;
    int defender_system = 0;
    int defender_planet = 0;
    int ally_role = 0;      ///< 1 when the alliance's member attacked.
    std::optional<int> win; ///< 1 the attacker, 0 the defender, else a draw.
};

struct SharedReportEntry {
    Id id = 0;
    int type = 0;     ///< 0 or 200 a spy report, 1 or 201 a battle report.
    std::string name; ///< Of the member who shared it.
    Id bsl_id = 0;
    std::string time;
    int galaxy = 0;
    int system = 0;
    int planet = 0;
    std::string mail_detail; ///< A battle report, as JSON text.
    Json spy_data;

    bool isSpyReport() const { return type == 0 || type == 200; }
    bool isBattleReport() const { return type == 1 || type == 201; }
};

struct BoardNote {
    Id id = 0;
    Id bsl_id = 0; ///< The author.
    std::string name;
    std::string subject;
    std::string text;
    std::string time;
};

/// A searched alliance's relation to ours. `unknown` stands for a state the server sent that has no
/// meaning here: such a row offers no action.
enum class RelationState { unknown = -1, none = 0, enemy = 1, allied = 2, requested = 3 };

struct RelationAlliance {
    Id id = 0;
    std::string name;
    std::string ceo;
    std::string point; ///< As the server writes it, as are the members.
    std::optional<int> rank;
    std::string member_num;
    RelationState state = RelationState::none; ///< Only a search tells it.
};

struct AllianceRelations {
    std::vector<RelationAlliance> ally;
    std::vector<RelationAlliance> enemy;
    std::vector<RelationAlliance> ally_request;
    int max_ally_num = 0;
    int max_enemy_num = 0;
};

} // namespace vantrel
