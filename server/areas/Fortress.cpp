/*
 * Reports on the fortress, its war and its titles, and lets the alliance's leader give a title
 * away. Each request about the fortress takes a fresh picture from frontier::fortressOf, and
 * points and garrison arrivals are worked out from the war's end and length instead of being
 * stored. The one change made here is the grant that assignFortressTitle adds to the player.
 * Alliances are told apart by address, so the code must pass references to the shared entries and
 * not copies.
 */
#include "areas/Fortress.h"

#include <algorithm>
#include <ctime>

#include "areas/StarMap.h"
#include "rules/Alliances.h"
#include "rules/Frontier.h"

namespace vantrel::server {
namespace {

/// Points that an alliance scores in each minute of the war: the round's winner scores more.
constexpr int winnersPoints = 500;
constexpr int losersPoints = 400;
/// Titles up to this go to members of the holder alliance; the others to any player.
constexpr int highestAllianceTitle = 200;
constexpr std::size_t searchLimit = 30;
/// When the members' fleets reach the fortress, from the start of the war.
constexpr Time firstGarrison = 4 * minute;
constexpr Time garrisonGap = 5 * minute;

// Written in UTC, so the text does not depend on the server's time zone.
std::string dateText(Time time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    // The sample fixes the buffer's size: 16 characters and the closing null, exactly what the
    // format below fills. A longer format needs a longer sample, or strftime leaves the buffer's
    // contents undefined.
    char text[sizeof "2000-01-01 00:00"];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

List titleList(const Call& call, const frontier::Fortress& fortress) {
    List titles;
    for (const frontier::Title& title : fortress.titles) {
        // Title 201 takes its name from "title.201" and its description from "title.201.about".
        const std::string key = "title." + std::to_string(title.id);
        titles.add(Object{{"id", title.id},
                          {"title_name", call.text(key)},
                          {"dscp", call.text(key + ".about")},
                          {"user_name", title.holder}});
    }
    return titles;
}

// Decides for both fleet listings which of the player's fleets count, so they agree: a fleet drops
// out of them as soon as it is no longer outbound.
bool isOwnFleetToFortress(const Fleet& fleet) {
    return fleet.leg == Leg::outbound && frontier::isFortress(fleet.target) &&
           fleet.target.position == frontier::outpostPosition;
}

bool inOwnAlliance(const Resident& resident) {
    return resident.allianceId == ownAlliance().id;
}

Object warAlliance(const Alliance& alliance, const frontier::Fortress& fortress, Time minutes) {
    // The winner follows from the round, so it leads from the first full minute: after 12 minutes
    // it has 6000 points and the other side 4800. The "state" below marks the present holder,
    // which need not be the winner.
    const bool wins = frontier::warWinner(fortress.round) == &alliance;
    return {{"name", alliance.name},
            {"point", (wins ? winnersPoints : losersPoints) * minutes},
            {"state", flag(fortress.holder == &alliance)},
            {"is_my_alliance", flag(&alliance == &ownAlliance())}};
}

/// Whom a title may go to: a member of the alliance for the alliance's own titles, else anyone.
std::optional<std::string> nameOf(const Player& player, int id, bool anyPlayer) {
    if (findId(player.alliance.members, id))
        return alliance::memberName(player, id);
    // For an alliance title the search ends with the members, and the caller reports that there is
    // no such player.
    if (!anyPlayer)
        return std::nullopt;
    // The player is checked apart from the residents, which matters when the player is not a
    // member of the alliance.
    if (id == player.id)
        return player.name;
    for (const Resident& resident : residents()) {
        if (resident.id == id)
            return resident.name;
    }
    return std::nullopt;
}

// Finds "RIO" in "Orion". Only the letters A to Z are folded; other characters, accented ones
// included, must match exactly.
bool containsFolded(std::string_view text, std::string_view part) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // An empty part is found at the start of the text, which for an empty text is also its end;
    // the second test makes that case count as a match too.
    return std::ranges::search(text, part, {}, fold, fold).begin() != text.end() || part.empty();
}

} // namespace

Object arenaRecord(const Call& call) {
    const frontier::Fortress fortress = frontier::fortressOf(call.player);
    List emperors;
    for (const frontier::Emperor& emperor : frontier::pastEmperors(call.player))
        emperors.add(Object{{"name", emperor.name}, {"time", dateText(emperor.crowned)}});
    // A fortress that nobody holds has a null holder and is sent with an empty conqueror.
    return {{"name", call.text(frontier::placeText(frontier::fortress))},
            {"conqueror", fortress.holder ? fortress.holder->name : ""},
            {"state", flag(fortress.atWar)},
            {"end_ts", fortress.endsAt},
            {"detail", Object{{"titles", titleList(call, fortress)}, {"emperors", emperors}}}};
}

Json showFortressWar(Call& call) {
    requireBigMap(call);
    require(frontier::isFortress(call.coords()), Error::badTarget);
    const Player& player = call.player;
    const frontier::Fortress fortress = frontier::fortressOf(player);
    // In peace this is the whole answer; war_detail is added only while the war is on.
    Object war{{"state", flag(fortress.atWar)}, {"end_ts", fortress.endsAt}};
    if (!fortress.atWar)
        return success(war);

    // The war's start is its end less its length. The division drops the part of a minute, so 9
    // minutes and 59 seconds score as 9.
    const Time minutes = (player.now - (fortress.endsAt - frontier::warLength)) / minute;
    List alliances;
    for (const Alliance& alliance : server::alliances()) {
        // Only the player's side and the alliances at war with it are listed; those of any other
        // standing are left out.
        if (alliance.standing == Standing::own || alliance.standing == Standing::war)
            alliances.add(warAlliance(alliance, fortress, minutes));
    }
    List fleets;
    for (const Fleet& fleet : player.fleets) {
        if (isOwnFleetToFortress(fleet))
            fleets.add(Object{{"name", player.name}, {"arrival_ts", fleet.legEnd}, {"detail", fleet.ships}});
    }
    // The other members send one fleet each in the course of the war, and it stays as garrison.
    const Time warStart = fortress.endsAt - frontier::warLength;
    // Arrivals fall 4, 9, 14 minutes into the war and so on, in the order of residents(). That
    // order must stay the same between requests, or the times would move from one member to
    // another.
    Time arrival = warStart + firstGarrison;
    for (const Resident& resident : residents()) {
        if (!inOwnAlliance(resident))
            continue;
        fleets.add(Object{
            {"name", resident.name}, {"arrival_ts", arrival}, {"detail", warfleet(resident.strength)}});
        arrival += garrisonGap;
    }
    return success(war.set("war_detail", Object{{"war_alliances", alliances}, {"ally_fleets", fleets}}));
}

Json showFortressTitles(Call& call) {
    requireBigMap(call);
    require(frontier::isFortress(call.coords()), Error::badTarget);
    const frontier::Fortress fortress = frontier::fortressOf(call.player);
    // This asks only whether the alliance holds the fortress; whether the player belongs to it is
    // a separate test.
    require(fortress.holder == &ownAlliance(), Error::forbidden, "notHeld");
    // Every member sees the titles; only the leader may give them.
    require(belongsToOwnAlliance(call.player), Error::forbidden, "notMember");
    return success(Object{
        {"titles", titleList(call, fortress)}, {"end_ts", fortress.endsAt}, {"state", flag(fortress.atWar)}});
}

Json assignFortressTitle(Call& call) {
    Player& player = call.player;
    requireBigMap(call);
    require(belongsToOwnAlliance(player) && player.leadsAlliance, Error::forbidden, "notLeader");
    const frontier::Fortress fortress = frontier::fortressOf(player);
    require(fortress.holder == &ownAlliance(), Error::forbidden, "notHeld");
    const int titleId = call.fields.number("tid");
    const frontier::Title* title = findId(fortress.titles, titleId);
    // A title that has a holder cannot be given again, and an unknown id gets the same answer.
    require(title && title->holder.empty(), Error::other, "titleTaken");
    // Title 200 still goes to members only, while 201 may go to anyone.
    const auto name = nameOf(player, call.fields.number("uid"), titleId > highestAllianceTitle);
    require(name.has_value(), Error::other, "noPlayer");
    // Nobody may hold two titles. The check goes by name, just as the grant is stored.
    require(!frontier::titleHeldBy(player, *name), Error::other, "holdsTitle");
    // The fortress above is a local picture, so a holder written into it would be lost; the grant
    // is kept with the player instead, marked with the round it belongs to.
    player.titleGrants.push_back({frontier::holdingRound(fortress), titleId, *name});
    return success();
}

Json searchPlayers(Call& call) {
    const std::string text = call.fields.text("searchtext");
    // The answer is the bare list, as the client expects of this page.
    List found;
    std::size_t count = 0;
    const auto add = [&](std::string_view name, int id) {
        // An empty search text matches every name, so it yields the first searchLimit players.
        // Once the limit is reached, further names are passed over.
        if (count < searchLimit && containsFolded(name, text)) {
            found.add(Object{{"username", std::string(name)}, {"userid", id}});
            ++count;
        }
    };
    // Added first, so that the limit can never cut off the player's own name.
    add(call.player.name, call.player.id);
    for (const Resident& resident : residents())
        add(resident.name, resident.id);
    return found;
}

Json listFortressFleets(Call& call) {
    requireBigMap(call);
    const Player& player = call.player;
    List fleets;
    for (const Fleet& fleet : player.fleets) {
        if (!isOwnFleetToFortress(fleet))
            continue;
        // Relies on the home planet still being in the player's list, as the result of the search
        // is used unchecked.
        const Coords from = findId(player.planets, fleet.homeId)->at;
        fleets.add(Object{{"fleet_id", fleet.id},
                          {"start_galaxy", from.galaxy},
                          {"start_system", from.system},
                          {"start_planet", from.position},
                          {"arrive_ts", fleet.legEnd},
                          {"flight_time", fleet.flight},
                          {"is_my_fleet", true},
                          {"is_alliance_fleet", true}});
    }
    // These fleets carry a start and an arrival instead of a flight time, so it is the difference:
    // from 1000 to 1600 makes 600. They are never the player's own, but may belong to the
    // alliance.
    for (const frontier::FortressFleet& fleet : frontier::fortressFleets(player)) {
        fleets.add(Object{{"fleet_id", fleet.id},
                          {"start_galaxy", fleet.from.galaxy},
                          {"start_system", fleet.from.system},
                          {"start_planet", fleet.from.position},
                          {"arrive_ts", fleet.arrival},
                          {"flight_time", fleet.arrival - fleet.start},
                          {"is_my_fleet", false},
                          {"is_alliance_fleet", inOwnAlliance(*fleet.owner)}});
    }
    return success(fleets);
}

} // namespace vantrel::server
