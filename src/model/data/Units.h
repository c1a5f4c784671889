#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data/UnitID.h"
#include "platform/Geometry.h"

namespace vantrel {

class DevUtil;
struct Lang;

struct UnitEntry {
    int id = 0;
    std::string imageSrc;
    // Only in the alliance research trees.
    std::optional<Point> nodePos;
    std::vector<int> requireTech;
    /// The scroll offset that brings the node into view.
    double scrollViewPos = 0;
};

using UnitList = std::vector<UnitEntry>;

/// Where a unit is offered.
struct FoundItem {
    int id = 0;
    std::string name;
    std::string imageSrc;
    /// Of the shipyard or the research lab, from 1; 0 for buildings and alliance research.
    int tab = 0;
    /// In its list, from 0.
    int position = 0;
};

/// What the info screen says of a ship or a defence. The figures are texts, shown as they stand.
struct ShipInfo {
    struct Shots {
        int id = 0;
        std::string count;
    };
    struct RapidFireInfo {
        std::vector<Shots> from;
        std::vector<Shots> to;
    };
    struct Figures {
        std::string shield;
        std::string armor;
        std::string capacity;
        std::string attack;
        /// With the first drive and with the better one.
        std::array<std::string, 2> speed;
        std::array<std::string, 2> fuel;
    };

    RapidFireInfo RapidFire;
    Figures FleetInfo;
};

/// What a colony at one position of a system can be like.
struct PlanetSlotData {
    int field_min = 0;
    int field_max = 0;
    int temp_min = 0;
    int temp_max = 0;
};

struct PlanetData {
    /// By position.
    std::map<int, PlanetSlotData> slots;
    /// Per territory level: building fields added, and drop chance in percent.
    double addon = 0;
    double drop = 0;
};

/// The client's own knowledge of the units: which screen offers which, with what picture, and the
/// facts that hold until the server sends its own.
class Units {
public:
    Units(const Lang& lang, const DevUtil& devUtil);

    /// The shipyard's tabs.
    const UnitList civilShip, battleShip, defenseUnit;
    /// The research lab's tabs.
    const UnitList basicTech, advanceTech, battleTech;
    /// What an empty slot offers: on a planet, in slot 1, on a moon, and in the moon's slot 6.
    const UnitList resourceBuilding, basicBuilding, crystalMine, basicBuildingOnMoon, transGate;
    /// Alliance research: the whole tree, and its offensive and defensive branches.
    const UnitList exploreTech, attackTech, defenseTech;

    std::map<int, ShipInfo> SHIPINFOS;
    PlanetData PLANET_DATA;

    /// Back to the built-in `SHIPINFOS` and an empty `PLANET_DATA`.
    void LOAD_UNITS_FILE();

    std::optional<FoundItem> g_find_item_info(int id) const;
    /// By daily task id; "" for an unknown one. A to-do text holds "*d" for the number still to do.
    std::string DAILY_MISSION_NAMES(int task) const;
    std::string DAILY_MISSION_TODOS(int task) const;

private:
    const Lang& lang;
    const DevUtil& devUtil;
};

// Each of these gives a picture's path, or "" where there is none.
std::string TitleIcons(int title);
std::string FLAGSHIP_IMGS(int type);
std::string g_getItemImgSrc(int rewardId);
std::string g_missionIconSrc(int mission);

struct PrefixImgPath {
    enum class Kind { item, shard, pack };

    Kind kind = Kind::item;
    /// "" when the name is not a plain file name.
    std::string path;
};

/// Where the picture lies that the server names for a store item or a prize.
PrefixImgPath g_getPrefixImgPath(std::string_view name);

} // namespace vantrel
