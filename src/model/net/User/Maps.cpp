/*
 * Requests galaxy, star and territory map data, along with planet ranks, pirates and bookmarks,
 * and passes the parsed answers to the views. The JSON is read by the functions of MapParsers, and
 * the results go either into game.playerData or straight to a view. Answers can arrive after the
 * player has moved on, so several handlers first check the current scene or the system shown. The
 * star and territory views are told windowAnswered for a failed request as well as for an answer,
 * whatever its content.
 */
#include <functional>
#include <memory>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/net/User/MapParsers.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"
#include "model/screens/IToolsView.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

/// Keys above this one are the system's pirates and polluted field.
constexpr int lastPlanetPosition = 250;
constexpr char bookmarks[] = "game.php?page=bookmark";

// The name is stored when an id is first met, and later territories only raise the count: three
// territories of alliance 7 give one entry that is incremented three times.
void countHolder(const SystemControl& system, AllianceTerritoryCount& counts) {
    const Id id = system.owner_ally_id;
    ++counts.try_emplace(id, AllianceTerritories{.id = id, .name = system.owner_ally_name}).first->second.num;
}

bool isScene(const Screens& screens, SceneName scene) {
    return screens.operationBar->scene() == scene;
}

} // namespace

void User::getGalaxy(int galaxy, int system) {
    post("game.php?page=galaxy&mode=1" + systemQuery(galaxy, system), {}, &User::loadGalaxyResponse);
}

void User::loadGalaxyResponse(const Json& answer) {
    const Json& result = answer["result"];
    if (!accept(answer) || !result.isTable())
        return;
    // Drops an answer that comes too late: if 3:120 is on screen, one for 3:119 is ignored. An
    // answer that does not name its system, or that comes while none is shown, is still stored.
    const auto shown = game.screens.galaxyView->currentSystem();
    const bool namesSystem = result["galaxy"].present() && result["system"].present();
    if (shown && namesSystem && systemCoord(result) != *shown)
        return;

    PlayerData& data = game.playerData;
    // Both lists are emptied first because the loop only appends; otherwise the previous system's
    // entries would stay.
    data.planets.clear();
    data.npcs.clear();
    // The limit itself is still a planet: key 250 goes to planets and key 251 to npcs.
    forEachNumbered(result["planets"], [&](int key, const Json& entry) {
        if (key > lastPlanetPosition)
            data.npcs.push_back(galaxyNpc(key, entry));
        else
            data.planets.push_back(galaxyPlanet(key, entry));
    });
    // The data above is stored in any case; the music and the view start only if a system is shown
    // and the answer has planets.
    if (shown && !result["planets"].empty()) {
        game.music.playGalaxyBgMusic();
        game.screens.galaxyView->show();
    }
}

void User::do_sensorScan(int galaxy, int system, int position) {
    post("game.php?page=phalanx" + systemQuery(galaxy, system) + "&planet=" + std::to_string(position), {},
         &User::loadSensorScanResponse);
}

void User::loadSensorScanResponse(const Json& answer) {
    if (!accept(answer))
        return;
    if (isOk(answer))
        take(answer["deuterium"], game.playerData.planetInfo.deuterium);
    game.playerData.showNotice(game.lang.word_notice, game.lang.sentence_scan_mail_sent);
}

void User::getSolarSystems(int galaxy, int system) {
    post("game.php?page=galaxy&mode=2" + systemQuery(galaxy, system), {},
         std::bind_front(&User::loadGetSolarSystemResponse, this),
         [this] { game.screens.starView->windowAnswered(); });
}

void User::loadGetSolarSystemResponse(const Json& answer) {
    if (passes(answer) && isScene(game.screens, SceneName::STARVIEW_SCENE)) {
        // An answer without a pirate leaves the one stored earlier in place.
        if (answer["pirate"].present())
            game.playerData.pirate = pirateInfo(answer["pirate"]);
        // The territory map chooses its colours from its own answers alone.
        game.screens.starView->fillSolarSystems(listOf(answer["result"], solarSystemRecord));
    }
    // Stands outside the condition so that the view also hears of answers that were refused or
    // came after the scene had changed.
    game.screens.starView->windowAnswered();
}

void User::getPlanetRank(int galaxy, int system, int position,
                         std::function<void(const std::optional<std::string>&)> onRank) {
    // The caller hears once whatever happens, without a rank when none came, so that what holds the
    // rank's place (a turning cursor) can go.
    const auto heard =
        std::make_shared<std::function<void(const std::optional<std::string>&)>>(std::move(onRank));
    // Both callbacks share one function object, since onRank can be moved only once and either
    // callback may need it. An answer without player_rank reaches the caller as no value, just
    // like a failed request.
    post(
        "game.php?page=galaxy&mode=3" + systemQuery(galaxy, system) + "&planet=" + std::to_string(position),
        {}, [heard](const Json& answer) { (*heard)(answer["result"]["player_rank"].text()); },
        [heard] { (*heard)(std::nullopt); });
}

void User::getPirate(int level) {
    post("game.php?page=galaxy&mode=9&level=" + std::to_string(level), {}, &User::loadGetPirateResponse);
}

void User::loadGetPirateResponse(const Json& answer) {
    // Once the star view has been left, the answer is discarded and the stored pirate stays as it
    // was.
    if (!passes(answer) || !isScene(game.screens, SceneName::STARVIEW_SCENE))
        return;
    game.playerData.pirate = pirateInfo(answer["pirate"]);
    game.screens.starView->showPirateFleet(true);
}

void User::getTerritories(int galaxyLeft, int galaxyRight, int systemLeft, int systemRight) {
    post("game.php?page=galaxy&mode=8",
         {{"galaxyLeft", galaxyLeft},
          {"galaxyRight", galaxyRight},
          {"systemLeft", systemLeft},
          {"systemRight", systemRight}},
         std::bind_front(&User::loadGetTerritoriesResponse, this),
         [this] { game.screens.territoryView->windowAnswered(); });
}

void User::loadGetTerritoriesResponse(const Json& answer) {
    // Comes before the checks, so the cursor also goes when the answer is refused or the territory
    // scene has been left.
    game.screens.toolsView->hideWaitingCursor();
    const Json& result = answer["result"];
    if (accept(answer) && isScene(game.screens, SceneName::TERRITORY_SCENE) &&
        result["territories"].isTable())
        loadTerritories(result);
    game.screens.territoryView->windowAnswered();
}

void User::loadTerritories(const Json& result) {
    const Id ownAlliance = result["alliance_id"].integerOr(0);
    const auto territories =
        listOf(result["territories"], [&](const Json& json) { return territoryInfo(json, ownAlliance); });
    AllianceTerritoryCount counts;
    // With own alliance 5 and no relations from the server, holders 0, 5, 9 and 9 leave a single
    // entry, for alliance 9, counted twice.
    for (const TerritoryInfo& territory : territories) {
        // Every alliance but the player's own competes for the colours.
        if (territory.owner_ally_id > 0 && territory.owner_relation != OwnerRelation::own)
            countHolder(territory, counts);
    }
    game.screens.territoryView->loadAllianceTerritory(counts);

    // The cached display choices are copied into playerData before fillTerritories, so that they
    // are in place when the view is filled.
    const TerritoryMark marks = game.accountCache.getTerritoryMark();
    game.playerData.territoryShowResourceIcon = marks.resource;
    game.playerData.territoryShowWarfare = marks.warfare;
    game.screens.territoryView->fillTerritories(territories);
}

void User::abandonSystem(int galaxy, int system) {
    postWaiting("game.php?page=abandonSystem" + systemQuery(galaxy, system), {}, &User::loadAbandonSystem);
}

void User::loadAbandonSystem(const Json& answer) {
    if (!accept(answer) || !isOk(answer) || answer["result"].empty())
        return;
    // The coordinates are taken from the answer, as the handler is not given those of the request.
    // Only the scene now on screen is refreshed.
    const auto [galaxy, system] = systemCoord(answer["result"]);
    if (isScene(game.screens, SceneName::STARVIEW_SCENE))
        game.screens.starView->refreshOutpost(galaxy, system);
    else if (isScene(game.screens, SceneName::TERRITORY_SCENE))
        game.screens.territoryView->refreshTerritory(galaxy, system);
}

void User::parseMyTerritoryInfo(const Json& block) {
    game.playerData.myTerritories = listOf(block["mine"], systemCoord);
    game.playerData.allianceTerritories = listOf(block["allies"], systemCoord);
}

// Replaces the whole list, so a bookmark missing from the block disappears here too. The answers
// to creating and deleting a bookmark both pass through it.
void User::parseGalaxyBookmark(const Json& block) {
    auto& list = game.playerData.bookmarkInfo;
    list.clear();
    for (const auto& [key, bookmark] : block["bookmarks"].members()) {
        // The id is the entry's key read as a number: key "17" gives id 17. Entries with another
        // kind of key, or whose value is not a table, are skipped.
        if (const auto id = Json(key).integer(); id && bookmark.isTable())
            list.push_back(serverBookmark(*id, bookmark));
    }
}

void User::newGalaxyBookmark(const NewBookmarkRequest& mark) {
    postWaiting(bookmarks,
                {{"cmd", 1},
                 {"name", mark.name},
                 {"galaxy", mark.galaxy},
                 {"system", mark.system},
                 {"planet", mark.planet},
                 {"type", mark.type}},
                &User::loadNewGalaxyBookmarkResponse);
}

void User::loadNewGalaxyBookmarkResponse(const Json& answer) {
    if (!accept(answer))
        return;
    parseGalaxyBookmark(answer["result"]);
    showSuccess(game.lang.phrase_create_bookmark_succeed);
}

void User::deleteGalaxyBookmark(Id bookmarkId) {
    // The page is the one used for creating a bookmark; cmd tells the two apart, 1 to create and 0
    // to delete.
    postWaiting(bookmarks, {{"cmd", 0}, {"id", bookmarkId}}, &User::loadDeleteGalaxyBookmark);
}

void User::loadDeleteGalaxyBookmark(const Json& answer) {
    if (!accept(answer))
        return;
    parseGalaxyBookmark(answer["result"]);
    // The refreshes follow parseGalaxyBookmark because the list must already lack the deleted
    // entry. The two views are checked independently, so both are refreshed if both are showing.
    if (game.screens.starView->isShowing())
        game.screens.starView->refreshAfterEditGalaxyBookmark();
    if (game.screens.territoryView->isShowing())
        game.screens.territoryView->refreshAfterEditGalaxyBookmark();
    showSuccess("Delete Bookmark Succeed");
}

} // namespace vantrel
