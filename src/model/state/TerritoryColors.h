#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/CommonRecords.h"
#include "model/state/StarMapRecords.h"

namespace vantrel {

/// Gives the alliances that hold most territories in the part of the universe fetched last a colour of
/// their own, one of five hexagons, and every other alliance one common colour. An alliance keeps its
/// colour from one answer to the next while the answers still count it, so colours do not jump while
/// the player drags; the territory map forgets them all when it opens and when it closes.
///
/// An alliance may win a colour after its cells were drawn in the common one. The colours remember
/// which cells they gave the common colour, by holder, so that those cells can take the holder's own
/// once it has won it; the map forgets them when it closes.
class TerritoryColors {
public:
    /// An alliance that has won a colour since some of its cells were drawn in the common one.
    struct Won {
        Id alliance = 0;
        std::string colour;
        /// The cells that were drawn in the common colour while the alliance held them.
        std::vector<SystemCoord> cells;
    };

    static constexpr std::size_t slotCount = 5;
    static constexpr std::array<std::string_view, slotCount> territoryBg{
        "res/ui/purple_hex2.png", "res/ui/orange_hex.png", "res/ui/3_hex.png", "res/ui/blue_hex.png",
        "res/ui/blue1_hex.png"};
    static constexpr std::string_view myAllianceBg = "res/ui/green_hex.png";
    static constexpr std::string_view otherAllianceBg = "res/ui/red_hex.png";

    void loadAllianceTerritory(const AllianceTerritoryCount& counts);
    std::string getTerritoryColor(Id allianceId) const;
    void clearColorCache() { colorToAlliance.reset(); }

    /// The colour that a cell of that holder takes from the territory answer: the player's alliance
    /// its own, any other its slot's or the common one, which is remembered for that cell.
    std::string colourOfHolder(SystemCoord cell, Id holder, bool own);
    /// Of the holders of cells whose lines are drawn in the common colour, those that have won a
    /// colour of their own since, each once with the cells it was remembered for; it is then
    /// forgotten, as a holder of nothing in the common colour.
    std::vector<Won> takeWonColours(const std::vector<Id>& holdersInCommon);
    void forgetCommonCells() { commonCells.clear(); }

    /// The alliance of each slot; nothing while no assignment was made since the last clearing.
    const std::optional<std::array<std::optional<Id>, slotCount>>& assignment() const {
        return colorToAlliance;
    }

private:
    std::optional<std::array<std::optional<Id>, slotCount>> colorToAlliance;
    /// By alliance: the cells that were drawn in the common colour.
    std::map<Id, std::vector<SystemCoord>> commonCells;
};

} // namespace vantrel
