/*
 * Describes the two luck boxes to the client and opens them for keys or for free. openLuckBoxes
 * settles the free opening and the keys first and rolls the prizes afterwards, returning them
 * without adding them to the player's items; that is left to the caller. The daily count and the
 * waiting time are both kept on the player under the key's id.
 */
#include "areas/LuckBoxes.h"

#include "areas/Items.h"
#include "rules/Catalogue.h"

namespace vantrel::server {
namespace {

struct Chance {
    int item;
    Count count;
    // The percents of a box must add up to 100, as draw counts on finding an entry for its roll.
    Count percent;
};

/// Free openings are noted among the day's deeds, under the key's id.
struct Box {
    int id;
    const char* colour;
    Count freePerDay;
    Time coolDown;
    int draws;
    Error withoutKey;
    // Both boxes fill this completely; unfilled entries would be zeroed, yet luckBoxBlock would
    // still list them.
    Chance chances[13];
};

// clang-format off
constexpr Box boxes[] = {
    {item::silverKey, "silver", 5, 5 * minute, 1, Error::needsSilverKey,
     {{item::metal, 2, 18}, {item::crystal, 2, 15}, {item::deuterium, 1, 12}, {item::smallSpeedUp, 3, 15},
      {item::mediumSpeedUp, 1, 6}, {item::fuel, 1, 4}, {item::cargo, 1, 4}, {item::spying, 1, 4},
      {item::supplies, 1, 4}, {item::crewTraining, 1, 8}, {item::pilotShard, 1, 4}, {item::gunnerShard, 1, 3},
      {item::blueprint, 1, 3}}},
    {item::goldenKey, "gold", 1, day, 3, Error::needsGoldenKey,
     {{item::bulkMetal, 1, 15}, {item::bulkCrystal, 1, 12}, {item::bulkDeuterium, 1, 8}, {item::mediumSpeedUp, 2, 15},
      {item::largeSpeedUp, 1, 8}, {item::protector, 1, 5}, {item::storage, 1, 5}, {item::geologist, 1, 3},
      {item::fields, 1, 2}, {item::pilotShard, 3, 9}, {item::gunnerShard, 3, 9}, {item::blueprint, 2, 7},
      {item::blueprintPack, 1, 2}}},
};
// clang-format on

Count freeLeft(const Player& player, const Box& box) {
    return box.freePerDay - countOf(player.deedsToday, box.id);
}

Time waitLeft(const Player& player, const Box& box) {
    return player.timeUntil(countOf(player.boxReadyAt, box.id));
}

const Chance& draw(Player& player, const Box& box) {
    Count roll = player.roll(100);
    // Walks down the table taking off each percent until the roll falls below zero. A silver roll
    // of 40 goes to 22, 7 and then -5, so deuterium wins.
    return *findIf(box.chances, [&roll](const Chance& chance) { return (roll -= chance.percent) < 0; });
}

} // namespace

Json luckBoxBlock(const Call& call) {
    Object block;
    for (const Box& box : boxes) {
        List chances;
        for (const Chance& chance : box.chances)
            chances.add(prizeRecord(call, chance.item, chance.count).set("p", chance.percent));
        const std::string colour = box.colour;
        block.set(colour + "_avail_count", freeLeft(call.player, box))
            .set(colour + "_max", box.freePerDay)
            .set(colour + "_time_left", waitLeft(call.player, box))
            .set(colour + "_key_num", countOf(call.player.items, box.id))
            .set(colour + "_desc", chances);
    }
    return block;
}

Counts openLuckBoxes(Player& player, int keyId, Count count) {
    // The id must be that of a box, since the result of the search is used unchecked.
    const Box& box = *findId(boxes, keyId);
    const bool free = freeLeft(player, box) > 0 && waitLeft(player, box) == 0;
    // Three openings with a free one due cost two keys; a single one then costs none.
    const Count keys = count - (free ? 1 : 0);
    require(countOf(player.items, keyId) >= keys, box.withoutKey);
    add(player.items, {{keyId, -keys}});
    if (free) {
        ++player.deedsToday[keyId];
        // The wait ends no later than the next day's start, when a fresh allowance begins. A free
        // gold opening, whose wait is a full day, is therefore due again at that start.
        player.boxReadyAt[keyId] = std::min(player.now + box.coolDown, player.dayStart() + day);
    }
    Counts prizes;
    // Gold draws three times per opening, so two openings make six draws; repeated wins add up
    // under one id.
    for (Count i = 0; i < count * box.draws; ++i) {
        const Chance& won = draw(player, box);
        prizes[won.item] += won.count;
    }
    return prizes;
}

} // namespace vantrel::server
