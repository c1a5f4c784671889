#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The mail whose id a field holds; refuses when the player has none such.
Mail& namedMail(const Call& call, const char* field);
std::string subjectOf(const Call& call, const Mail& mail);

/// One page of each of the three tabs, newest first; the first pages unless the request names others.
Json listMail(Call& call);
Json sendMail(Call& call);
Json setMailUnread(Call& call);
Json markMail(Call& call);
Json readAllMail(Call& call);
Json deleteMail(Call& call);

} // namespace vantrel::server
