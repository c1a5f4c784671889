/*
 * Hands five colour slots to the alliances that hold the most systems and looks colours up from
 * those slots. Each territory answer updates the slots; cells are coloured by holder, and those
 * that get the common colour are listed under that holder. Once a later answer has given the
 * holder a slot, its listed cells are handed out with the new colour and dropped from the list.
 */
#include "model/state/TerritoryColors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vantrel {

void TerritoryColors::loadAllianceTerritory(const AllianceTerritoryCount& counts) {
    std::vector<const AllianceTerritories*> ranked;
    for (const auto& [key, entry] : counts) {
        if (key != 0 && entry.id != 0)
            ranked.push_back(&entry);
    }
    // Ties keep the map's ascending id order, so equal counts rank alike on every load.
    std::ranges::stable_sort(ranked, std::greater{}, &AllianceTerritories::num);
    const std::size_t leaders = std::min(ranked.size(), slotCount);

    if (!colorToAlliance) {
        colorToAlliance.emplace();
        for (std::size_t slot = 0; slot < leaders; ++slot)
            (*colorToAlliance)[slot] = ranked[slot]->id;
        return;
    }
    auto& slots = *colorToAlliance;
    const auto isCounted = [&](Id id) {
        return std::ranges::any_of(ranked,
                                   [id](const AllianceTerritories* entry) { return entry->id == id; });
    };
    // A slot whose alliance has gone is lent to a newcomer, and handed back when none needs it.
    std::array<std::optional<Id>, slotCount> freed;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (slots[slot] && !isCounted(*slots[slot]))
            freed[slot] = std::exchange(slots[slot], std::nullopt);
    }
    // A leader that already has a slot keeps it; another takes the first empty one, or goes
    // without when none is left. If alliance 7 drops out of slot 0 and newcomer 9 is a leader, 9
    // gets slot 0; without 9, the last loop gives it back to 7.
    for (std::size_t i = 0; i < leaders; ++i) {
        const Id id = ranked[i]->id;
        if (std::ranges::find(slots, std::optional<Id>(id)) != slots.end())
            continue;
        const auto free = std::ranges::find(slots, std::optional<Id>());
        if (free != slots.end())
            *free = id;
    }
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (!slots[slot] && freed[slot])
            slots[slot] = freed[slot];
    }
}

std::string TerritoryColors::getTerritoryColor(Id allianceId) const {
    if (!colorToAlliance || allianceId == 0)
        return std::string(otherAllianceBg);
    const auto slot = std::ranges::find(*colorToAlliance, std::optional<Id>(allianceId));
    if (slot == colorToAlliance->end())
        return std::string(otherAllianceBg);
    return std::string(territoryBg[std::size_t(slot - colorToAlliance->begin())]);
}

std::string TerritoryColors::colourOfHolder(SystemCoord cell, Id holder, bool own) {
    if (own)
        return std::string(myAllianceBg);
    std::string colour = getTerritoryColor(holder);
    // Holder 0 is not listed, since it can never get a slot.
    if (colour == otherAllianceBg && holder != 0)
        commonCells[holder].push_back(cell);
    return colour;
}

std::vector<TerritoryColors::Won> TerritoryColors::takeWonColours(const std::vector<Id>& holdersInCommon) {
    std::vector<Won> won;
    for (const Id holder : holdersInCommon) {
        std::string colour = getTerritoryColor(holder);
        const auto listed = commonCells.find(holder);
        if (colour == otherAllianceBg || listed == commonCells.end() || listed->second.empty())
            continue;
        // The cells are moved out before the entry is erased; a holder named twice is then found
        // only the first time.
        won.push_back({holder, std::move(colour), std::move(listed->second)});
        commonCells.erase(listed);
    }
    return won;
}

} // namespace vantrel
