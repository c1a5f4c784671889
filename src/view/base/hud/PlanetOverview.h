#pragma once

#include "platform/ScrollView.h"

namespace vantrel {

class Kit;
class PlayerData;
struct BuffEntry;
struct ResourceBuilding;
struct StoreItem;

/// Whether that building stands on the current planet, or solar satellites circle it.
bool thisBuildingExist(const PlayerData& player, int id);
/// The server does not tell it, so it is what the power plants leave of the planet's whole output.
double getSolarSatalliteEnergyNum(const PlayerData& player);

/// The current planet's economy on three tabs: what makes and uses energy, the buffs in effect, and the
/// items in use.
class PlanetOverview {
public:
    explicit PlanetOverview(Kit& kit) : kit(kit) {}

    /// Opens on the first tab. An open dialog is drawn anew, and stays beneath what was opened from it.
    void show(const Group& parent);
    bool isShowing() const { return overViewLayer.exists(); }
    void close() { overViewLayer.remove(); }

private:
    void fillTab(int index, const Group& page, Rect area);
    void drawBuilding(const Group& row, const ResourceBuilding& building) const;
    void drawEnergy(const Group& row, std::string_view label, double energy) const;
    void drawOutput(const Group& row, const ResourceBuilding& mine) const;
    void drawBuff(const Group& row, const BuffEntry& buff) const;
    void drawItem(const Group& row, const StoreItem& item, const ScrollView& list) const;
    void drawEmptyNotice(const Group& page, Point centre);

    Kit& kit;
    Group overViewLayer;
    Group content;
};

} // namespace vantrel
