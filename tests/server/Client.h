/*
 * Calls a Server directly through its handle function and parses each body as JSON, so a test can
 * log in, act and read state back. Construction starts the server and logs in a guest; after that
 * post signs each call with the current session. Server, folder, clock and session are shared
 * state, and the planet helpers fetch a new refresh on each call.
 */
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "Server.h"
#include "support/TempFolder.h"
#include "wire/Crypto.h"

namespace vantrel::server {

/// A server on a manual clock and the least of a client that can talk to it. Fields travel in the query.
class Client {
public:
    using Answer = nlohmann::json;

    explicit Client(Scenario scenario = Scenario::newcomer) : scenario(scenario) {
        restart();
        guest = logIn("", "");
    }

    // Destroys the running server before building the next over the same folder and at the current
    // manual time. The session string is kept.
    void restart() { server.emplace(Settings{"key", folder.path(), VANTREL_SERVER_ASSETS, scenario, now}); }

    // The hash covers origin, target, "&" plus the session if there is one, and the same "key"
    // that restart puts into Settings.
    Request signedRequest(const std::string& endpoint) const {
        Request request{true, "http://host", "/s1/" + endpoint, session, "123"};
        request.body += "&verifyKey=" +
                        md5(request.origin + request.target + (session.empty() ? "" : "&" + session) + "key");
        return request;
    }

    Answer send(const Request& request) { return Answer::parse(server->handle(request).body); }
    Answer post(const std::string& endpoint) { return send(signedRequest(endpoint)); }
    Answer page(const std::string& query) { return post("game.php?page=" + query); }
    Response get(const std::string& target, const std::string& language = "") {
        return server->handle(
            {.post = false, .origin = "http://host", .target = target, .acceptLanguage = language});
    }

    // An answer without ssid leaves the former session in use.
    Answer logIn(const std::string& name, const std::string& password) {
        Answer answer = post("index.php?page=gamelogin&username=" + name + "&password=" + password);
        if (answer.contains("ssid"))
            session = "bsl_id=" + answer["bsl_id"].dump() + "&sess_id=" + answer["ssid"].get<std::string>();
        return answer;
    }
    Answer logInAgain() { return logIn(guest["user"], guest["pass"]); }

    // Sends the new absolute time, not the step, and keeps it in now for a later restart.
    void wait(Time seconds) {
        server->handle({true, "http://host", "/clock", std::to_string(now += seconds)});
    }

    /// The result of one block of the planet refresh.
    Answer block(const char* name) { return page("buildings")["result"][name]["result"]; }
    Answer planet() { return block("buildInfo")["PlanetInfo"]; }
    // An id missing from the list yields null, whose conversion to int throws.
    int level(int id) { return block("buildInfo")["BuildInfoList"][std::to_string(id)]["level"]; }
    int units(int id) { return block("shipInfo")["FleetList"][std::to_string(id)]["available"]; }
    Answer fleets() { return page("buildings")["result"]["fleetInfo"]["FlyingFleetList"]; }
    Answer newestMail() { return block("mailInfo")["MessageList"][0]; }

    /// Both steps of sending a fleet within the home system.
    Answer fly(int mission, int position, const std::string& rest) {
        const std::string form =
            "&galaxy=1&system=12&speed=10&staytime=1&mission=" + std::to_string(mission) +
            "&planet=" + std::to_string(position) + "&" + rest;
        // The second step needs the token from this answer; a refused preview is returned as it
        // is.
        Answer preview = page("my_fleet1" + form);
        return preview["status"] == "ok"
                   ? page("fleet3" + form + "&token=" + preview["result"]["token"].get<std::string>())
                   : preview;
    }

    Scenario scenario;
    Time now = 1'800'000'000;
    // Declared before server, so the server is destroyed first, while its folder still exists.
    TempFolder folder;
    std::optional<Server> server;
    std::string session;
    Answer guest;
};

} // namespace vantrel::server
