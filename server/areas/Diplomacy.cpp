/*
 * Lists, searches and changes the relations stored with the player's alliance, joined with
 * alliance listings for display. Each handler first requires membership; changeRelation is the
 * only one that writes, and it also requires leadership. What is stored is a Bond, and a search
 * translates it into the State that the client is told.
 */
#include "areas/Diplomacy.h"

#include <algorithm>

#include "rules/Alliances.h"

namespace vantrel::server {
namespace {

using alliance::Listing;

/// What a relation search says of each alliance.
enum class State { none = 0, enemy = 1, allied = 2, requested = 3 };

Object relationRecord(const Listing& entry) {
    return {{"id", entry.id},        {"name", entry.name}, {"ceo", entry.owner},
            {"point", entry.points}, {"rank", entry.rank}, {"member_num", entry.members}};
}

// The bond asked is a request sent by the player's alliance, asking one that it received. A
// received request counts as none here and shows up in listRelations instead.
State stateOf(const Player& player, int allianceId) {
    const Relation* relation = alliance::relationWith(player, allianceId);
    if (!relation)
        return State::none;
    switch (relation->bond) {
    case Bond::enemy: return State::enemy;
    case Bond::ally: return State::allied;
    case Bond::asked: return State::requested;
    default: return State::none;
    }
}

Count countBonds(const Player& player, Bond bond) {
    return std::ranges::count(player.alliance.relations, bond, &Relation::bond);
}

void requireMember(const Call& call) {
    require(call.player.inAlliance, Error::other, "noAlliance");
}

} // namespace

Json listRelations(Call& call) {
    requireMember(call);
    const Player& player = call.player;
    List allies;
    List enemies;
    List requests;
    // In the order in which the relations began.
    for (const Relation& relation : player.alliance.relations) {
        List* list = relation.bond == Bond::ally     ? &allies
                     : relation.bond == Bond::enemy  ? &enemies
                     : relation.bond == Bond::asking ? &requests
                                                     : nullptr;
        // A relation is left out if its alliance has no listing, or if its bond, such as asked,
        // belongs in none of the three lists.
        if (const std::optional<Listing> entry = alliance::listing(player, relation.allianceId);
            list && entry)
            list->add(relationRecord(*entry));
    }
    return success(Object{{"ally", allies},
                          {"enemy", enemies},
                          {"ally_request", requests},
                          {"max_ally_num", alliance::mostAllies},
                          {"max_enemy_num", alliance::mostEnemies}});
}

Json searchRelations(Call& call) {
    requireMember(call);
    List found;
    for (const Listing& entry : alliance::search(call.player, call.fields.text("name"))) {
        if (entry.id != call.player.alliance.id)
            found.add(relationRecord(entry).set("state", stateOf(call.player, entry.id)));
    }
    return success(found);
}

Json changeRelation(Call& call) {
    Player& player = call.player;
    requireMember(call);
    require(player.leadsAlliance, Error::forbidden, "notLeader");
    const int id = call.fields.number("ally_id");
    require(id != player.alliance.id && alliance::listing(player, id), Error::badAllianceId);
    std::vector<Relation>& relations = player.alliance.relations;
    // Points into relations, so it must not be used once that vector has changed.
    const Relation* existing = alliance::relationWith(player, id);
    const int status = call.fields.number("status");
    Bond bond = Bond::enemy;
    // 0 ends whatever relation exists, 1 marks an enemy, 2 asks for an alliance and 4 accepts one
    // that the other side asked for.
    switch (status) {
    case 0:
        if (existing)
            remove(relations, existing);
        return success();
    case 1:
        require(countBonds(player, Bond::enemy) < alliance::mostEnemies, Error::other, "tooManyEnemies");
        break;
    case 2:
        // An enemy must first be cleared with status 0 before an alliance can be requested.
        require(!existing || existing->bond != Bond::enemy, Error::other, "atWar");
        require(countBonds(player, Bond::ally) < alliance::mostAllies, Error::other, "tooManyAllies");
        bond = Bond::asked;
        break;
    case 4:
        require(existing && existing->bond == Bond::asking, Error::other, "noRequest");
        require(countBonds(player, Bond::ally) < alliance::mostAllies, Error::other, "tooManyAllies");
        bond = Bond::ally;
        break;
    default: throw Refusal{Error::other, "unknown"};
    }
    // Repeating an order leaves the old entry alone, with its moment and its place in the list.
    if (existing && existing->bond == bond)
        return success();
    // Taking out the old entry and adding the new one at the end keeps one relation per alliance
    // and the list in order of beginning.
    if (existing)
        remove(relations, existing);
    relations.push_back({id, bond, player.now});
    return success();
}

} // namespace vantrel::server
