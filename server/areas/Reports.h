#pragma once

#include "areas/Call.h"
#include "rules/Combat.h"

namespace vantrel::server {

/// Posted to, it answers a battle's rounds; fetched, the battle's web page.
inline constexpr std::string_view reportScript = "report.php";

std::string sideName(const Texts& texts, std::string_view language, const Side& side);

Json battleReport(const Call& call, const Mail& mail);
/// With the address at which the replay asks for the rounds.
Json battleReport(const Call& call, const Mail& mail, const std::string& url);
/// The battle report mail of that id, or with `shared` that of the report shared with the alliance.
const Mail* battleMail(const Player& player, int id, bool shared);
Json spyReport(const Mail& mail);

Json battleRounds(Call& call);
/// The rounds of a battle as the replay reads them: the sides' ids, and a snapshot of both fleets before
/// the first round and after each, with the items that the battle brought.
Object roundsRecord(const Call& call, const Battle& battle, const Outcome& outcome);

} // namespace vantrel::server
