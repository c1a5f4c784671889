#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/StarMapRecords.h"

namespace vantrel {

/// Gives the alliances that hold most territories in the part of the universe fetched last a colour of
/// their own, one of five hexagons, and every other alliance one common colour. An alliance keeps its
/// colour from one answer to the next while the answers still count it, so colours do not jump while
/// the player drags; the territory map forgets them all when it opens and when it closes.
class TerritoryColors {
public:
    static constexpr std::size_t slotCount = 5;
    static constexpr std::array<std::string_view, slotCount> territoryBg{
        "res/ui/purple_hex2.png", "res/ui/orange_hex.png", "res/ui/3_hex.png", "res/ui/blue_hex.png",
        "res/ui/blue1_hex.png"};
    static constexpr std::string_view myAllianceBg = "res/ui/green_hex.png";
    static constexpr std::string_view otherAllianceBg = "res/ui/red_hex.png";

    void loadAllianceTerritory(const AllianceTerritoryCount& counts);
    std::string getTerritoryColor(Id allianceId) const;
    void clearColorCache() { colorToAlliance.reset(); }

    /// The alliance of each slot; nothing while no assignment was made since the last clearing.
    const std::optional<std::array<std::optional<Id>, slotCount>>& assignment() const {
        return colorToAlliance;
    }

private:
    std::optional<std::array<std::optional<Id>, slotCount>> colorToAlliance;
};

} // namespace vantrel
