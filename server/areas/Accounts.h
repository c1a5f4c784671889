#pragma once

#include "areas/Call.h"
#include "rules/Scenarios.h"

namespace vantrel::server {

/// A request that comes before any session: a login or the check of an account.
struct Visitor {
    const Fields& fields;
    const Texts& texts;
    Realm& realm;
    Time now;
    Scenario scenario;
    bool seededDice;
    bool realmIsFull;
};

Json admit(const Visitor& visitor);

/// The player whose running session the fields name, with their world brought up to `now`; else null.
Player* playerOfSession(Realm& realm, const Fields& fields, Time now);

Json logOut(Call& call);
Json signUp(Call& call);
Json renamePlayer(Call& call);
Json setLanguage(Call& call);

} // namespace vantrel::server
