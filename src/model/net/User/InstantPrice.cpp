/*
 * Asks what finishing an order at once costs in dark matter and hands the answer to the parser for
 * that kind of order, which is worked out from the unit id kept in instant_id.
 */
#include "model/data/UnitID.h"
#include "model/net/User.h"

namespace vantrel {

// The bounds are tested upwards, so each branch covers the ids above the one before. MAX_FLEET_ID
// itself still counts as a ship, and a larger id sends nothing. loadDMResponse must split the ids
// at the same bounds, or the price would be looked for in the wrong block.
void User::getNeededDarkMatter(int unitId) {
    instant_id = unitId;
    const auto ask = [&](const std::string& mode, const char* verb, const char* unit) {
        post("game.php?page=buildings" + mode, {{verb, "instant"}, {"dm", "get"}, {unit, unitId}},
             &User::loadDMResponse);
    };
    if (unitId < MAX_BUILD_ID)
        ask("", "cmd", "building");
    else if (unitId < MAX_TECH_ID)
        ask("&mode=research", "cmd", "tech");
    else if (unitId <= MAX_FLEET_ID)
        ask("&mode=fleet", "action", "element");
}

/// The price comes as the block of the order's kind, whose parser offers it to the player.
void User::loadDMResponse(const Json& answer) {
    if (!accept(answer))
        return;
    const Json& result = answer["result"];
    if (instant_id < MAX_BUILD_ID)
        parseBuildInfo(result["buildInfo"]);
    else if (instant_id < MAX_TECH_ID)
        parseResearchInfo(result["researchInfo"]);
    else if (instant_id <= MAX_FLEET_ID)
        parseShipyardInfo(result["shipInfo"]);
}

} // namespace vantrel
