#pragma once

#include "areas/Call.h"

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

} // namespace vantrel::server
