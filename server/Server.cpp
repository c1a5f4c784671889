/*
 * Routes each request by method and path and keeps what it changes. A request that is not a POST
 * goes to fetch for a page; on a manual clock, steer may take a POST first; the other POSTs reach
 * answer, which checks signature, client version and session and then calls the area that does the
 * work. They share the one state in memory, which answerAndSave writes out once the answer is
 * made. A refusal thrown on the way becomes a JSON answer and rolls nothing back; only a failed
 * save does.
 */
#include "Server.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "areas/Accounts.h"
#include "areas/Operations.h"
#include "areas/Pages.h"
#include "areas/Reports.h"
#include "rules/Alliances.h"
#include "rules/Frontier.h"
#include "wire/Crypto.h"

namespace vantrel::server {
namespace {

constexpr int oldestClient = 123;

struct RealmEntry {
    const char* name;
    const char* folder;
    // A full realm is still listed, but the constructor makes none for it and logIn turns players
    // away with server_full.
    bool full = false;
};

constexpr RealmEntry realmList[] = {{"s1-world", "s1"}, {"s2-frontier", "s2"}, {"s3-crowded", "s3", true}};

const RealmEntry* realmIn(std::string_view folder) {
    return findIf(realmList, [folder](const RealmEntry& entry) { return entry.folder == folder; });
}

Response jsonResponse(const Json& json) {
    return {200, "application/json; charset=utf-8", json.text()};
}

Json serverList(const std::string& origin) {
    List lists;
    for (const RealmEntry& entry : realmList)
        lists.add(Object{{"name", entry.name}, {"url", origin + "/" + entry.folder + "/"}, {"lang", "all"}});
    return Object{{"lists", lists}, {"hash", md5(Json(lists).text())}};
}

} // namespace

// The members are initialised in the order in which the class declares them: texts and file read
// the settings already moved in, and state is loaded through file.
Server::Server(Settings given)
    : settings(std::move(given)),
      texts(settings.assetFolder + "/texts"),
      file(settings.dataFolder),
      state(file.load()) {
    for (const RealmEntry& entry : realmList) {
        if (!entry.full && !state.contains(entry.folder))
            state[entry.folder] = newRealm(texts);
    }
    // Older files knew of membership alone, in the alliance that the residents' table names first, and
    // of a narrower frontier.
    for (auto& [folder, realm] : state) {
        for (Player& player : realm.players) {
            frontier::catchUpWithGrowth(player);
            if (player.inAlliance && player.alliance.id == 0 && player.leadsAlliance)
                alliance::leadStarwardens(player);
            else if (player.inAlliance && player.alliance.id == 0)
                alliance::join(player, alliance::starwardens);
        }
    }
}

Time Server::now() const {
    return settings.manualClock.value_or(std::time(nullptr));
}

Response Server::handle(const Request& request) {
    // For /s2/index.php the folder is s2 and the rest index.php; /vtl_sl.php names no realm, so
    // the folder is cleared and the rest stays whole. The min keeps a bare /s2 from dropping one
    // character more than it has.
    std::string_view rest = request.path().substr(request.path().empty() ? 0 : 1);
    std::string folder(rest.substr(0, rest.find('/')));
    if (realmIn(folder))
        rest.remove_prefix(std::min(folder.size() + 1, rest.size()));
    else
        folder.clear();

    // Nothing is saved on this way, so what playerOfSession brings up to date for a report stays
    // in memory until a later save.
    if (!request.post)
        return fetch(request, folder.empty() ? nullptr : &state[folder], rest);
    if (const std::optional<Response> steered = steer(request))
        return *steered;
    // A chat poll only lets time pass, which would pass again in the same way after a restart.
    if (folder.empty() || (rest == "chat/" && !Fields(request).has("text")))
        return jsonResponse(answer(request, folder, rest));
    return jsonResponse(answerAndSave(request, folder, rest));
}

/// What cannot be saved is undone: a new password or name that the client never heard of would lock
/// the player out.
Json Server::answerAndSave(const Request& request, const std::string& folder, std::string_view script) {
    // The copy must be taken before answer runs, as that changes the realm in place.
    Realm before = state[folder];
    Json json = answer(request, folder, script);
    if (file.save(state))
        return json;
    state[folder] = std::move(before);
    const Fields fields(request);
    // The player is looked up anew in the restored realm. A guest whose creation was undone is not
    // there, so the request's own language is used.
    const Player* player = findId(state[folder].players, fields.number("bsl_id"));
    return Refusal{Error::other, "unsaved"}.answer(texts,
                                                   player ? player->account.language : fields.text("lang"));
}

/// The unsigned requests with which a journey steers a server on a manual clock.
std::optional<Response> Server::steer(const Request& request) {
    if (!settings.manualClock)
        return std::nullopt;
    if (request.path() == "/clock") {
        // from_chars leaves the value alone when the body does not start with a number, so -1
        // turns such a body into the 400 answer.
        Time time = -1;
        std::from_chars(request.body.data(), request.body.data() + request.body.size(), time);
        if (time < 0 || time > latestClock)
            return Response{400, "text/plain", "the body must be Unix seconds\n"};
        settings.manualClock = time;
    } else if (request.path() == "/end-sessions") {
        for (auto& [folder, realm] : state) {
            for (Player& player : realm.players)
                player.account.session.clear();
        }
    } else {
        return std::nullopt;
    }
    return jsonResponse(success());
}

Response Server::fetch(const Request& request, Realm* realm, std::string_view name) {
    if (!realm || name != reportScript)
        return staticPage(texts, settings.assetFolder, name, preferredLanguage(request.acceptLanguage));
    const Fields fields(request);
    return battlePage(texts, settings.assetFolder, playerOfSession(*realm, fields, now()),
                      fields.number("id"), fields.number("shared") == 1);
}

Json Server::answer(const Request& request, const std::string& folder, std::string_view script) {
    const Fields fields(request);
    // The request's language serves until the player is known; from then on refusals are worded in
    // the account's language.
    std::string language = fields.text("lang");
    try {
        require(request.isSignedWith(settings.signingKey), Error::other, "signature");
        // The server list comes before the folder and version checks, so an outdated client can
        // still get it.
        if (script == "vtl_sl.php" || script == "vtl_sl_google.php")
            return serverList(request.origin);
        require(!folder.empty(), Error::other, "unknown");
        // A version that does not start with a number counts as 0 and is refused; 123 passes, 122
        // does not.
        require(std::strtol(request.clientVersion.c_str(), nullptr, 10) >= oldestClient,
                Error::outdatedClient);

        Realm& realm = state[folder];
        if (script == "index.php")
            return admit({fields, texts, realm, now(), settings.scenario, settings.manualClock.has_value(),
                          realmIn(folder)->full});
        Player* player = playerOfSession(realm, fields, now());
        require(player, Error::sessionEnded);
        language = player->account.language;
        Call call{fields, texts, realm, *player, request.origin + "/" + folder + "/"};
        return perform(call, script);
    } catch (const Refusal& refusal) {
        Object error = refusal.answer(texts, language);
        if (refusal.code == Error::outdatedClient)
            error.set("apple_url", request.origin + "/pages/store")
                .set("google_url", request.origin + "/pages/store");
        return error;
    }
}

} // namespace vantrel::server
