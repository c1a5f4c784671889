#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/data/Colors.h"
#include "model/state/StarMapRecords.h"

namespace vantrel {

class PlayerData;

/// How the star map's items tell whose an object is: the colours and labels of their marks.
namespace looks {
inline constexpr std::string_view arena = "res/ui/planet_fortress.png";
inline constexpr std::string_view arenaAtWar = "res/ui/fotress_war_bg.png";
inline constexpr std::string_view arenaAtPeace = "res/ui/fotress_peace_bg.png";
inline constexpr std::string_view debris = "res/ui/derbis.png";
inline constexpr std::string_view moon = "res/ui/planet_moon.png";
inline constexpr std::string_view shield = "res/ui/protect_shield.png";

inline constexpr Color ownGreen{144, 238, 144};
inline constexpr Color lightRed{255, 128, 118};
inline constexpr Color orangeRed{255, 82, 36};
} // namespace looks

/// The player's own planet, by id or by the owner's account name.
bool isOwnPlanet(const PlayerData& playerData, const SystemPlanetRecord& planet);

/// The colour of a planet's name and owner.
Color planetColor(const PlayerData& playerData, const SystemPlanetRecord& planet);
/// "[TAG]owner", "[alliance]" or "(owner)".
std::string ownerLine(const SystemPlanetRecord& planet);

struct MapTitle {
    std::string text;
    Color color;
    std::string icon;
};
/// The title its owner holds, when the game has a picture for it.
std::optional<MapTitle> mapTitle(const SystemPlanetRecord& planet);

/// The mark of a tournament rival: only while the player's own group is known.
std::optional<std::string_view> tournamentMark(const PlayerData& playerData,
                                               const SystemPlanetRecord& planet);

struct OwnerLabel {
    std::string text;
    Color color;
};
/// The alliance that contests or holds an outpost, as its mark names it; none while nobody does.
std::optional<OwnerLabel> outpostOwner(const SolarSystemRecord& system);

} // namespace vantrel
