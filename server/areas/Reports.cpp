/*
 * Turns stored battles and spied holdings into the records that mail, the star map and the replay
 * show. A battle is kept as its starting sides and not as its rounds: battleReport and
 * battleRounds each run `fight` on it and read the outcome. The two agree only as long as `fight`
 * gives the same result for the same battle. battleMail finds the mail for a request, and
 * roundsRecord also serves fights that were never posted as mail.
 */
#include "areas/Reports.h"

#include "areas/AllianceLog.h"
#include "areas/Fleets.h"
#include "areas/Items.h"
#include "areas/Mailbox.h"
#include "rules/Combat.h"
#include "rules/Units.h"
#include "wire/Texts.h"

namespace vantrel::server {
namespace {

// Armour destroyed per battle point; points cuts off the fraction, so 25,000 armour is worth 2.
constexpr double lossesPerPoint = 10'000;

List koords(const Coords& at, bool moon) {
    return {at.galaxy, at.system, at.position, bodyType(moon)};
}

Count headcount(const Force& force) {
    Count count = 0;
    for (const auto& [id, squadron] : force)
        count += squadron.count;
    return count;
}

// The units are counted from `force`, which the report takes from the first snapshot, so they
// stand for the strength before any loss.
Object sideRecord(const Call& call, const Side& side, bool moon, const Force& force, const Counts& losses) {
    return {{"name", sideName(call.texts, call.player.account.language, side)},
            {"koords", koords(side.at, moon)},
            {"units", headcount(force)},
            {"losts", total(losses)},
            {"tech", List{techBonus(side, unit::weapons), techBonus(side, unit::shielding),
                          techBonus(side, unit::armour)}}};
}

List flagshipBuffs(const Call& call, const Side& side) {
    if (!side.flagship)
        return {};
    // Chosen by who is reading: the same flagship is the reader's own type for its owner and the
    // hostile type for anyone else.
    const bool own = side.id == call.player.id;
    Object troops;
    for (const auto& [id, count] : side.units)
        troops.set(id, Object{{"attack", flagshipAttackBonus}});
    return {Object{{"fs_type", own ? flagshipType : hostileFlagshipType},
                   {"name", call.text(own ? "flagship" : "flagship.hostile")},
                   {"troops", troops}}};
}

List dropList(const Call& call, const Battle& battle) {
    List drops;
    for (const auto& [id, count] : battle.drops)
        drops.add(prizeRecord(call, id, count));
    return drops;
}

Count points(const Counts& destroyed) {
    return static_cast<Count>(sumOf(destroyed, &Craft::armour) / lossesPerPoint);
}

// Each craft id maps to a bare list, so the order of count, firepower, shield and armour is part
// of the format.
List fleets(const Force& force) {
    Object ships;
    for (const auto& [id, squadron] : force)
        ships.set(id, List{squadron.count, squadron.firepower, squadron.shield, squadron.armour});
    return {Object{{"ships", ships}}};
}

} // namespace

std::string sideName(const Texts& texts, std::string_view language, const Side& side) {
    if (!side.name.empty())
        return side.name;
    // A side without a name is called by its kind, or by its position if it has none: position 7
    // looks up "place.7".
    return texts.get(language, "place." + (side.kind.empty() ? std::to_string(side.at.position) : side.kind));
}

Json battleReport(const Call& call, const Mail& mail) {
    return battleReport(call, mail, std::string(reportScript) + "?id=" + std::to_string(mail.id));
}

const Mail* battleMail(const Player& player, int id, bool shared) {
    if (shared)
        return sharedBattle(player, id);
    // An id from the player's own mail may belong to another type of mail, which has no battle to
    // show, so it counts as not found.
    const Mail* mail = findId(player.mail, id);
    return mail && mail->type == MailType::battle ? mail : nullptr;
}

Json battleReport(const Call& call, const Mail& mail, const std::string& url) {
    const Battle& battle = mail.battle;
    const Outcome outcome = fight(battle);
    // Needs at least one snapshot; the reference points into `outcome`, which must stay alive
    // while the report is built.
    const Snapshot& start = outcome.snapshots.front();
    // Debris is a list of two amounts if there is any and the plain number 0 if not, so a reader
    // has to expect both forms.
    Object report{
        {"attacker", sideRecord(call, battle.attacker, false, start.attacker, outcome.attackerLosses)},
        {"defender",
         sideRecord(call, battle.defender, battle.atMoon, start.defender, outcome.defenderLosses)},
        {"koords", koords(battle.defender.at, battle.atMoon)},
        {"result", outcome.attackerWon()   ? "a"
                   : outcome.defenderWon() ? "r"
                                           : "w"},
        {"att", battle.attacker.id},
        {"steal", List{battle.loot.metal, battle.loot.crystal, battle.loot.deuterium}},
        {"debris",
         outcome.debris.sum() > 0 ? Json(List{outcome.debris.metal, outcome.debris.crystal}) : Json(0)},
        {"url", url},
    };
    // A defender with id 0 brings no points. Otherwise the reader wins points for the other side's
    // losses: destroying 50,000 armour and losing 20,000 gives 5 won, 2 lost and an honor of 3.
    if (battle.defender.id != 0) {
        const bool attacked = battle.attacker.id == call.player.id;
        const Count won = points(attacked ? outcome.defenderLosses : outcome.attackerLosses);
        const Count lost = points(attacked ? outcome.attackerLosses : outcome.defenderLosses);
        report.set("battle_points", won).set("honor", won - lost);
    }
    // The client shows either items or loot, so an empty list would hide the loot.
    if (!battle.drops.empty())
        report.set("items", dropList(call, battle));
    if (battle.attacker.flagship || battle.defender.flagship)
        report.set("ship_buff_info", Object{{"att", flagshipBuffs(call, battle.attacker)},
                                            {"def", flagshipBuffs(call, battle.defender)}});
    return report;
}

Json spyReport(const Mail& mail) {
    const Holding& holding = mail.spied;
    const Counts ships = shipsAmong(holding.side.units);
    Counts defences = holding.side.units;
    // Takes the ships back out of the full list of units, so what is left to show as defences is
    // everything that is not a ship.
    add(defences, ships, -1);
    // The order decides what a shallow probe reveals, as the loop below stops after `spyDepth`
    // sections: a depth of 2 shows the fleet and the defences but neither buildings nor tech.
    const Object::Member sections[] = {{"fleet", ships},
                                       {"defense", defences},
                                       {"building", holding.buildings},
                                       {"tech", holding.side.research}};

    Object report = place(holding.side.at).set("is_moon", flag(holding.moon));
    // Power is not read from the stock but worked out at 12 for each level of the solar plant, so
    // level 10 gives 120. The resources are shown at any depth.
    report.set(
        "resource",
        byResourceId(holding.stock).set(unit::power, 12 * countOf(holding.buildings, unit::solarPlant)));
    // The second bound keeps a depth beyond 4 from reading past the array.
    for (int i = 0; i < mail.spyDepth && i < std::ssize(sections); ++i)
        report.set(sections[i].key, sections[i].value);
    return report;
}

Json battleRounds(Call& call) {
    const Mail* found = battleMail(call.player, call.fields.number("id"), call.fields.number("shared") == 1);
    require(found, Error::other, "noMail");
    return success(roundsRecord(call, found->battle, fight(found->battle)));
}

Object roundsRecord(const Call& call, const Battle& battle, const Outcome& outcome) {
    List rounds;
    for (const Snapshot& snapshot : outcome.snapshots)
        rounds.add(Object{{"attacker", fleets(snapshot.attacker)}, {"defender", fleets(snapshot.defender)}});
    // `round_num` counts snapshots, the one before the first round included, so a fight of 3
    // rounds reports 4.
    const Object report{
        {"rounds", rounds}, {"round_num", outcome.snapshots.size()}, {"items", dropList(call, battle)}};
    return {{"Info", List{battle.attacker.id, battle.defender.id}}, {"Raport", report}};
}

} // namespace vantrel::server
