/*
 * Routes a request to the function that answers it. Chat and battle reports are recognised by
 * their script alone; for the rest, perform searches the table from the top and calls the function
 * of the row it finds. A new operation therefore needs a function that takes a Call and gives a
 * Json, and a row in the right place. Checks on the request's other fields are left to the
 * functions themselves, as useItem does with its quantity.
 */
#include "areas/Operations.h"

#include "areas/Accounts.h"
#include "areas/Alliance.h"
#include "areas/AllianceLog.h"
#include "areas/AllianceResearch.h"
#include "areas/Bookmarks.h"
#include "areas/Buildings.h"
#include "areas/Bulletin.h"
#include "areas/Chat.h"
#include "areas/Diplomacy.h"
#include "areas/Dispatch.h"
#include "areas/Flagships.h"
#include "areas/Fleets.h"
#include "areas/Fortress.h"
#include "areas/Galaxy.h"
#include "areas/Items.h"
#include "areas/Mailbox.h"
#include "areas/Planets.h"
#include "areas/Rankings.h"
#include "areas/Refresh.h"
#include "areas/Repair.h"
#include "areas/Reports.h"
#include "areas/Research.h"
#include "areas/Sandbox.h"
#include "areas/Shipyard.h"
#include "areas/StarMap.h"
#include "areas/Tasks.h"
#include "areas/Vision.h"

namespace vantrel::server {
namespace {

/// A page of "game.php", narrowed by the value of one field. The first row that matches wins.
struct Operation {
    // Compared with the request's field `page` in full, so a row never matches on a mere beginning
    // of the name.
    const char* page;
    // Empty when the page alone decides. Such a row catches whatever the rows above it left over,
    // so it has to come last among those of its page: `my_fleet1` tests for mission 24 first and
    // treats the rest as a preview.
    const char* field;
    // Compared as text, even where it looks like a number, so "1" does not match "01". An empty
    // value next to a named field asks for that field to be empty, which is not the same as
    // leaving the field's name out: on `alliance`, an empty `mode` gives showAlliance, while a
    // mode that no row lists falls through to alliancePage.
    const char* value;
    // Gets the call by plain reference, so it can change the player and the realm as well as read
    // the request.
    Json (*perform)(Call&);
};

// clang-format off
constexpr Operation operations[] = {
    {"logout",             "",       "",                logOut},
    {"registerPlayerName", "",       "",                signUp},
    {"editPlayerName",     "",       "",                renamePlayer},
    {"setLang",            "",       "",                setLanguage},
    {"buildings",          "module", "512",             listItems},
    {"buildings",          "module", "4096",            showVision},
    {"buildings",          "module", "12",              listRoutes},
    {"buildings",          "mode",   "research",        orderResearch},
    {"buildings",          "mode",   "fleet",           orderCrafts},
    {"buildings",          "mode",   "defense",         orderCrafts},
    {"buildings",          "mode",   "task",            confirmTask},
    {"buildings",          "cmd",    "",                refresh},
    {"buildings",          "mode",   "",                orderBuilding},
    {"switchRadar",        "",       "",                switchRadar},
    {"editName",           "",       "",                renamePlanet},
    {"abandonPlanet",      "",       "",                abandonPlanet},
    {"movePlanet",         "",       "",                movePlanetAnywhere},
    {"news",               "cmd",    "confirm",         confirmNews},
    {"items",              "mod",    "2",               useItem},
    {"items",              "mod",    "4",               buyItem},
    {"items",              "mod",    "5",               buyAndUseItem},
    {"repair",             "action", "getInfo",         listWrecks},
    {"repair",             "action", "repair",          startRepair},
    {"galaxy",             "mode",   "1",               showSystem},
    {"galaxy",             "mode",   "2",               showSolarSystems},
    {"galaxy",             "mode",   "3",               showPlanetRank},
    {"galaxy",             "mode",   "4",               showFortressWar},
    {"galaxy",             "mode",   "5",               showFortressTitles},
    {"galaxy",             "mode",   "6",               listFortressFleets},
    {"galaxy",             "mode",   "8",               showTerritories},
    {"galaxy",             "mode",   "9",               findPirate},
    {"abandonSystem",      "",       "",                abandonSystem},
    {"bookmark",           "",       "",                editBookmarks},
    {"phalanx",            "",       "",                scanPlanet},
    {"my_fleet1",          "mission", "24",             teleport},
    {"my_fleet1",          "",       "",                previewFlight},
    {"fleet3",             "",       "",                sendFleet},
    {"sandbox",            "cmd",    "battle",          fightPirate},
    {"fleet",              "action", "sendfleetback",   recallFleet},
    {"fleet",              "action", "detected",        listRaids},
    {"fleet",              "action", "getacs",          listInvitations},
    {"fleet",              "action", "getakspage",      showJointAttack},
    {"flagship",           "cmd",    "assemble",        assembleFlagship},
    {"flagship",           "cmd",    "deploy",          deployFlagship},
    {"flagship",           "cmd",    "upgrade",         upgradeFlagship},
    {"flagship",           "cmd",    "save",            manFlagship},
    {"crew",               "cmd",    "recruit",         recruitCrew},
    {"crew",               "cmd",    "upgrade",         promoteCrew},
    {"switchAllyDepot",    "",       "",                switchDepot},
    {"alliance",           "bcancel", "1",              cancelApplication},
    {"alliance",           "mode",   "",                showAlliance},
    {"alliance",           "mode",   "admin",           manageAlliance},
    {"alliance",           "mode",   "claimDailyRes",   claimStorage},
    {"alliance",           "mode",   "circular",        sendCircular},
    {"alliance",           "mode",   "research",        orderAllianceResearch},
    {"alliance",           "mode",   "relation",        listRelations},
    {"alliance",           "mode",   "searchAlliance",  searchRelations},
    {"alliance",           "mode",   "battleLog",       listBattles},
    {"alliance",           "mode",   "intelligence",    listSharedReports},
    {"alliance",           "mode",   "share",           shareReport},
    {"alliance",           "mode",   "messageBoard",    messageBoard},
    {"alliance",           "",       "",                alliancePage},
    {"messages",           "type",   "300",             writeNote},
    {"messages",           "mode",   "getMessages2",    listMail},
    {"messages",           "mode",   "send",            sendMail},
    {"messages",           "mode",   "setMessageState", setMailUnread},
    {"messages",           "mode",   "markMessage",     markMail},
    {"messages",           "mode",   "markAllMailRead", readAllMail},
    {"messages",           "mode",   "DelMessages2",    deleteMail},
    {"search",             "type",   "playername",      searchPlayers},
    {"translate",          "",       "",                translate},
    {"statistics",         "",       "",                showRankings},
    {"match",              "",       "",                listTournamentResults},
    {"joinMatch",          "",       "",                signUpForTournament},
    {"quitMatch",          "",       "",                quitTournament},
};
// clang-format on

} // namespace

// The three tests run from the most particular script to the general one. Neither of the first two
// looks at the table, so `page` has no meaning for them.
Json perform(Call& call, std::string_view script) {
    if (script == "chat/")
        return chat(call);
    if (script == reportScript)
        return battleRounds(call);
    // Order decides where rows overlap. For `buildings` with the mode "research", the research row
    // wins whatever `cmd` holds, because it stands above the `cmd` row. With both `mode` and `cmd`
    // empty, refresh wins; orderBuilding is reached only when `cmd` has a value and `mode` is
    // empty. Moving the `cmd` row below it would turn plain refreshes into building orders.
    const Operation* operation = findIf(operations, [&fields = call.fields](const Operation& row) {
        return fields.text("page") == row.page && (!*row.field || fields.text(row.field) == row.value);
    });
    // Covers two cases with one refusal: a script that is not known, and a page or field value
    // without a row. It has to stand before the call below, since the search gives null when
    // nothing matches.
    require(script == "game.php" && operation, Error::other, "unknown");
    // The answer goes back as the function built it, with nothing added here.
    return operation->perform(call);
}

} // namespace vantrel::server
