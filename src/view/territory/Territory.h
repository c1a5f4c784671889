#pragma once

#include <optional>
#include <string>

#include "model/state/StarMapRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class TerritoryView;

/// One hexagon of the territory map. It starts empty, a neutral plate fading in; the territory answer
/// fills it once, and it draws its background by the stored colour schema, its marks, a battle
/// emitter while it is contested, a bar while its holder gives it up, and lines along the sides it
/// shares with territories of other holders. A tap on a filled cell opens its detail. The map removes
/// a cell and makes a new empty one to have it drawn again.
class Territory {
public:
    static constexpr double hexagonBgW = 84;
    static constexpr double hexagonBgH = 90;
    static constexpr double hexagonBgLineWidth = 4;

    Territory(TerritoryView& map, const Group& parent, SystemCoord at);
    ~Territory();
    Territory(const Territory&) = delete;

    SystemCoord coord() const { return at; }
    const Group& layer() const { return layer_; }
    bool isFilledData() const { return record.has_value(); }
    /// Valid only once filled.
    const TerritoryInfo& info() const { return *record; }
    const std::string& hexBgSrc() const { return hexBgSrc_; }
    bool hexBgLineDrawComplete() const { return linesComplete; }
    /// Gives the cell's holder a colour that it has won since the cell was drawn; its lines follow.
    void recolour(const std::string& picture);
    const std::optional<Group>& emitter() const { return emitter_; }

    void fillData(const TerritoryInfo& info);
    void setHexbgLines();
    bool isArena() const;
    bool isNebula() const;
    void removeSelf() { layer_.remove(); }

private:
    bool onTouch(const TouchEvent& touch);
    void showHexagonBg();
    void showResIcon();
    void showCriticalTerritoryMark();
    void showWarfare();

    TerritoryView& map;
    SystemCoord at;
    Group layer_;
    std::optional<TerritoryInfo> record;
    std::string hexBgSrc_;
    Image hexagonBg;
    Image resIcon;
    Group criticalMarkLayer;
    Group linesLayer;
    bool linesComplete = false;
    std::optional<Group> emitter_;
};

} // namespace vantrel
