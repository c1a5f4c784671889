/*
 * Lists, sells and uses the player's items. Requests name an item by its catalogue id in `type`
 * and a quantity in `num`; apply carries out the effect and hands back any items that come out of
 * it, and answerUse stores those and builds the answer. The effect comes before the payment,
 * whether that is an item held or dark matter, so a refusal inside apply leaves both untouched.
 * Keys take a separate path through openLuckBoxes, which settles the keys itself.
 */
#include "areas/Items.h"

#include "areas/Buildings.h"
#include "areas/Flagships.h"
#include "areas/Fleets.h"
#include "areas/LuckBoxes.h"
#include "areas/Orders.h"
#include "areas/Planets.h"
#include "areas/Refresh.h"
#include "areas/Repair.h"
#include "areas/Research.h"
#include "areas/Shipyard.h"
#include "rules/Catalogue.h"
#include "rules/Missions.h"

namespace vantrel::server {
namespace {

constexpr Count largestQuantity = 9999;
// Each entry is equally likely per parcel as far as the roll is even; repeating an entry here
// would raise its share.
constexpr int supplyContents[] = {item::metal, item::crystal, item::deuterium, item::smallSpeedUp};

/// The effects that the client lists as buffs, by the numbers it knows them under.
struct Buff {
    int id;
    int number;
    bool hasRate;
};

constexpr Buff buffs[] = {
    {item::fuel, 2, true},       {item::cargo, 3, true},        {item::moonChance, 13, true},
    {item::spying, 15, false},   {item::fleetSlots, 16, false}, {item::storage, 17, true},
    {item::engineer, 19, true},  {item::technocrat, 20, true},  {item::admiral, 21, true},
    {item::geologist, 23, true}, {item::repairSpeed, 25, true},
};

/// What the field `target` of a speed-up names.
enum class Queue { laboratory = 1, construction, shipyard, dock };

std::string itemText(const Call& call, const Item& kind, const char* suffix = "") {
    // Amounts from 1000 are cut to whole thousands, so 50000 reads "50K" and 2500 would read "2K".
    const std::string amount =
        kind.amount >= 1000 ? std::to_string(kind.amount / 1000) + "K" : std::to_string(kind.amount);
    return call.text(std::string("item.") + kind.text + suffix, {amount});
}

Object itemRecord(const Call& call, const Item& kind) {
    Object record{{"id", kind.id},
                  {"type", kind.type},
                  {"name", itemText(call, kind)},
                  {"dscp", itemText(call, kind, ".about")},
                  {"icon_src", "pictures/" + kind.pictureFile()},
                  {"num", countOf(call.player.items, kind.id)},
                  {"cd", kind.id == item::protector ? effectTimeLeft(call.player, kind.id) : 0},
                  {"recommend", flag(kind.recommended)}};
    if (kind.price > 0)
        record.set("current_price", kind.price).set("original_price", std::max(kind.price, kind.listPrice));
    return record;
}

Object effectRecord(const Call& call, const Effect& effect) {
    Object record = itemRecord(call, itemOf(effect.id));
    // An end time of 0 marks an effect that is counted in uses instead of time.
    if (effect.until == 0)
        return record.set("available_times", effect.uses);
    return record.set("end_time", effect.until).set("left_time", effect.until - call.player.now);
}

Object buffRecord(const Call& call, const Buff& buff) {
    const Item& kind = itemOf(buff.id);
    Object record{{"id", buff.number},
                  {"icon_src", "pictures/" + kind.pictureFile()},
                  {"dscp", itemText(call, kind, ".about")}};
    return buff.hasRate ? record.set("rate", kind.amount) : record;
}

void speedUp(Call& call, Time seconds) {
    // Without a target there is no telling which queue is meant, so the item is refused before
    // anything changes.
    require(call.fields.has("target"), Error::other, "useElsewhere");
    const auto target = static_cast<Queue>(call.fields.number("target"));
    if (target == Queue::dock)
        return hurryRepair(call, seconds);
    // The laboratory queue belongs to the player, the other two to the planet of the call. A
    // target number outside the enum ends up with construction.
    std::vector<Order>& queue = target == Queue::laboratory ? call.player.laboratory
                                : target == Queue::shipyard ? call.planet().shipyard
                                                            : call.planet().construction;
    require(!queue.empty(), Error::other, "noOrder");
    // Only construction can have a particular order picked by `build_id`; with 0 there, and in the
    // other queues, the first order is hurried.
    const bool named = target == Queue::construction && call.fields.number("build_id") != 0;
    Order& order = named ? orderNamed(call, queue, "build_id") : queue.front();
    // Never takes off more than is left: 300 seconds used on an order with 120 left bring it to 0,
    // not to -180. The surplus is lost rather than passed on to the next order.
    order.left -= std::min(seconds, order.left);
}

Counts unpackSupplies(Player& player, Count parcels) {
    Counts found;
    // One roll per parcel, so the counts in the result add up to `parcels`, spread over at most
    // four items.
    for (Count i = 0; i < parcels; ++i)
        ++found[supplyContents[player.roll(std::ssize(supplyContents))]];
    return found;
}

/// Does what the item does, or refuses. Gives the items that come out of it.
Counts apply(Call& call, const Item& kind, Count count) {
    Player& player = call.player;
    Planet& planet = call.planet();
    // The total over the whole quantity: three items with an amount of 10 give 30. Crew training
    // and timed effects are handed the bare count instead.
    const Count amount = kind.amount * count;
    switch (kind.type) {
    case ItemType::speedUp: speedUp(call, amount * minute); break;
    case ItemType::metal:
    case ItemType::bulkMetal: planet.stock.metal += amount; break;
    case ItemType::crystal:
    case ItemType::bulkCrystal: planet.stock.crystal += amount; break;
    case ItemType::deuterium:
    case ItemType::bulkDeuterium: planet.stock.deuterium += amount; break;
    case ItemType::fields: planet.extraFields += amount; break;
    case ItemType::supplies: return unpackSupplies(player, amount);
    case ItemType::blueprints: return {{item::blueprint, amount}};
    case ItemType::crewTraining: trainCrew(call, count); break;
    case ItemType::gateCharge:
        // A charge clears the whole wait at once, so more than one, or one used while the gate is
        // ready, would be wasted and is refused.
        require(planet.gateReadyAt > player.now && count == 1, Error::other, "useElsewhere");
        planet.gateReadyAt = 0;
        break;
    case ItemType::repairSlot:
        // The whole quantity has to fit under the limit; it is not used in part.
        require(player.repairSlots + amount <= mostRepairSlots, Error::other, "noRoom");
        player.repairSlots += amount;
        break;
    default:
        // Told apart by id, since its type has no case of its own above.
        if (kind.id == item::jointSlot) {
            addJointSlots(call, amount);
            break;
        }
        require(kind.id != item::protector || !inEffect(player, kind.id), Error::protectorCoolDown);
        // What remains must be an effect that lasts for a time; spying is let through without a
        // duration.
        require(kind.lasts > 0 || kind.id == item::spying, Error::other, "useElsewhere");
        activate(player, kind.id, count);
    }
    return {};
}

/// An item can change almost anything on the planet, so its answer carries the blocks again.
Json answerUse(Call& call, const Counts& prizes) {
    // Prizes go in before the blocks are built, so the counts in the answer already include them.
    add(call.player.items, prizes);
    recordDeed(call.player, deed::itemUsed);
    settle(call.player);
    // A request with a target, as speed-ups have, gets the planet's refresh as its answer in place
    // of the item blocks.
    if (call.fields.has("target"))
        return planetRefresh(call);
    Object extra = itemBlock(call);
    extra.set("buildInfo", buildingBlock(call))
        .set("shipInfo", shipyardBlock(call))
        .set("researchInfo", researchBlock(call))
        .set("crewInfo", crewBlock(call))
        .set("flagshipList", flagshipBlock(call));
    if (!prizes.empty()) {
        Object won;
        for (const auto& [id, count] : prizes)
            won.set(id, prizeRecord(call, id, count));
        extra.set("luckInfo", won);
    }
    return success(Object{{"extraInfo", extra}});
}

const Item& namedItem(const Call& call) {
    const Item* kind = findId(catalogue(), call.fields.number("type"));
    require(kind, Error::badItem);
    return *kind;
}

Count quantity(const Call& call) {
    // A missing `num` means one. The upper bound also limits the work per request, because opening
    // boxes loops over this number.
    const Count count = call.fields.has("num") ? call.fields.number("num") : 1;
    require(count >= 1 && count <= largestQuantity, Error::badQuantity);
    return count;
}

Count priceOf(const Call& call, const Item& kind) {
    // A price of 0 marks an item that is not for sale, so it can be neither bought nor bought and
    // used at once.
    require(kind.price > 0, Error::badItem);
    require(call.player.darkMatter >= kind.price * quantity(call), Error::noDarkMatter);
    return kind.price * quantity(call);
}

bool isKey(const Item& kind) {
    return kind.type == ItemType::goldenKey || kind.type == ItemType::silverKey;
}

} // namespace

Object itemBlock(const Call& call) {
    List selling;
    List held;
    for (const Item& kind : catalogue()) {
        // An item can appear in both lists: being on sale depends on its price, being held on the
        // player's own items.
        if (kind.price > 0)
            selling.add(itemRecord(call, kind));
        if (call.player.items.contains(kind.id))
            held.add(itemRecord(call, kind));
    }
    List active;
    List buffList;
    for (const Effect& effect : call.player.effects) {
        // An effect from the buff table is reported twice, once among the active items and once
        // under its buff number.
        active.add(effectRecord(call, effect));
        if (const Buff* buff = findId(buffs, effect.id))
            buffList.add(buffRecord(call, *buff));
    }
    return {{"sellingItem", selling},        {"holdItem", held},
            {"activeItem", active},          {"buff", buffList},
            {"boxInfo", luckBoxBlock(call)}, {"darkmatter", call.player.darkMatter}};
}

Object prizeRecord(const Call& call, int itemId, Count count) {
    const Item& kind = itemOf(itemId);
    return {{"img", kind.pictureFile()}, {"num", count}, {"name", itemText(call, kind)}};
}

Json listItems(Call& call) {
    return success(Object{{"itemInfo", itemBlock(call)}});
}

Json buyItem(Call& call) {
    Player& player = call.player;
    const Item& kind = namedItem(call);
    // priceOf has already refused an item not on sale, a bad quantity or too little dark matter,
    // so nothing is spent on those.
    spendDarkMatter(player, priceOf(call, kind));
    const Count held = player.items[kind.id] += quantity(call);
    return success(
        Object{{"current_dm", player.darkMatter},
               {"num", held},
               {"extraInfo", itemBlock(call).set("luckBoxFlag", flag(isKey(kind) && player.hasFlagship))}});
}

Json useItem(Call& call) {
    const Item& kind = namedItem(call);
    const Count count = quantity(call);
    // Keys skip the check of the number held below, because a free opening can stand in for one
    // key.
    if (isKey(kind))
        return answerUse(call, openLuckBoxes(call.player, kind.id, count));
    require(countOf(call.player.items, kind.id) >= count, Error::badQuantity);
    if (kind.id == item::shifter && call.fields.has("id")) {
        // The move comes first and the item is taken only once it has gone through. The answer is
        // that of the move, so answerUse is not called on this path.
        const Json moved = movePlanet(call, call.coords("target_"), 0);
        add(call.player.items, {{kind.id, -1}});
        return moved;
    }
    const Counts prizes = apply(call, kind, count);
    add(call.player.items, {{kind.id, -count}});
    return answerUse(call, prizes);
}

Json buyAndUseItem(Call& call) {
    const Item& kind = namedItem(call);
    // Worked out before the effect, so an item the player cannot pay for is never applied; the
    // dark matter itself leaves after apply has accepted.
    const Count price = priceOf(call, kind);
    const Counts prizes = apply(call, kind, quantity(call));
    spendDarkMatter(call.player, price);
    return answerUse(call, prizes);
}

} // namespace vantrel::server
