#pragma once

#include <optional>

#include "rules/Scenarios.h"
#include "state/StateFile.h"
#include "wire/Json.h"
#include "wire/Request.h"
#include "wire/Texts.h"

namespace vantrel::server {

/// The end of the year 9999; a manual clock cannot be set beyond it.
inline constexpr Time latestClock = 253'402'300'799;

struct Settings {
    std::string signingKey;
    std::string dataFolder;
    std::string assetFolder;
    Scenario scenario = Scenario::newcomer;
    /// When set, time stands still at this value until a request moves it, and the dice are seeded.
    std::optional<Time> manualClock;
};

/// The server-list host and every game server behind it, without the socket. It checks signature, client
/// version and session, hands the request to its area and saves what has changed.
class Server {
public:
    explicit Server(Settings settings);

    Response handle(const Request& request);

private:
    Time now() const;
    std::optional<Response> steer(const Request& request);
    Response fetch(const Request& request, Realm* realm, std::string_view file);
    Json answerAndSave(const Request& request, const std::string& folder, std::string_view script);
    Json answer(const Request& request, const std::string& folder, std::string_view script);

    Settings settings;
    Texts texts;
    StateFile file;
    State state;
};

} // namespace vantrel::server
