/*
 * Turns records of planets and outposts into the colours, labels and mark pictures of the star
 * map. The functions keep no state: they read the record and, where ownership matters, PlayerData.
 * isOwnPlanet is the shared test, which planetColor and tournamentMark ask before they look at
 * alliances or groups. The optional results are empty when there is nothing to draw.
 */
#include "view/starmap/ItemLooks.h"

#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "view/kit/BigMapDetails.h"

namespace vantrel {
namespace {

/// Title ids below this one go to members of the fortress's alliance; the others to anyone.
constexpr int openTitles = 200;
constexpr int peace = 2;

Color targetFlagColor(int flag) {
    if (flag >= 1 && flag <= 3)
        return COLOR_YELLOW;
    if (flag == 4 || flag == 5)
        return COLOR_ORANGE;
    return flag == 6 ? COLOR_RED : COLOR_WHITE;
}

} // namespace

bool isOwnPlanet(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    // Either match is enough, so a record without an id can still be the player's. An empty
    // user_name is ruled out, or it would equal an empty current_user_name.
    return (planet.id && playerData.isMyPlanet(*planet.id)) ||
           (!planet.user_name.empty() && planet.user_name == playerData.current_user_name);
}

// The first match wins. A planet without an id is yellow whatever its target_flag, which counts
// only once in_ally equals false: flag 5 then gives orange. If in_ally equals neither value, the
// planet ends up white.
Color planetColor(const PlayerData& playerData, const SystemPlanetRecord& planet) {
    if (isOwnPlanet(playerData, planet))
        return looks::ownGreen;
    if (planet.in_ally == true)
        return COLOR_CYAN;
    if (planet.ally_relation == peace)
        return COLOR_LIGHT_BLUE;
    if (!planet.id)
        return COLOR_YELLOW;
    if (planet.in_ally == false)
        return targetFlagColor(planet.target_flag);
    return COLOR_WHITE;
}

// Tag ABC and owner Rook give "[ABC]Rook". With only an alliance name the owner is dropped, as in
// "[Traders]"; with neither it is "(Rook)", or "()" when the username is missing.
std::string ownerLine(const SystemPlanetRecord& planet) {
    const std::string owner = planet.username.value_or("");
    if (!planet.ally_tag.empty())
        return "[" + planet.ally_tag + "]" + owner;
    if (planet.ally_name && !planet.ally_name->empty())
        return "[" + *planet.ally_name + "]";
    return "(" + owner + ")";
}

std::optional<MapTitle> mapTitle(const SystemPlanetRecord& planet) {
    if (!planet.title_info)
        return std::nullopt;
    const TitleInfo& title = *planet.title_info;
    std::string icon = TitleIcons(title.title_id);
    if (icon.empty() || title.title_name.empty())
        return std::nullopt;
    return MapTitle{"[" + title.title_name + "]",
                    title.title_id < openTitles ? COLOR_YELLOW : looks::lightRed, std::move(icon)};
}

std::optional<std::string_view> tournamentMark(const PlayerData& playerData,
                                               const SystemPlanetRecord& planet) {
    // Group 0 is ruled out here, or it would count as lower than a positive own group. For own
    // group 3, a planet of group 2 gets the red mark, one of group 3 the plain mark and one of
    // group 4 none.
    if (isOwnPlanet(playerData, planet) || planet.match_group == 0 || !playerData.tournamentGroup)
        return std::nullopt;
    if (planet.match_group < *playerData.tournamentGroup)
        return "res/ui/tournament_mark_red.png";
    if (planet.match_group == *playerData.tournamentGroup)
        return "res/ui/tournament_mark.png";
    return std::nullopt;
}

std::optional<OwnerLabel> outpostOwner(const SolarSystemRecord& system) {
    // A holder that the server does not name leaves the label empty.
    if (system.owner_ally_name.empty())
        return std::nullopt;
    // A set occupy_start_ts takes precedence and is judged by compete_relation, without a look at
    // owner_ally_id. Otherwise an id of 0 means no label, even when a name is present.
    if (system.occupy_start_ts) {
        // A standing the server does not name leaves the label its own light green.
        const int relation = system.compete_relation;
        return OwnerLabel{"[" + system.owner_ally_name + "]",
                          relationColor(relation, looks::orangeRed,
                                        relation == OwnerRelation::none ? COLOR_WHITE : looks::ownGreen)};
    }
    if (system.owner_ally_id != 0)
        return OwnerLabel{"[" + system.owner_ally_name + "]",
                          relationColor(system.owner_relation, looks::orangeRed)};
    return std::nullopt;
}

} // namespace vantrel
