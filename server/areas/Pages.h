#pragma once

#include "state/State.h"
#include "wire/Request.h"
#include "wire/Texts.h"

namespace vantrel::server {

/// A web page or picture that anybody may fetch, by its path below a server's base URL. A page comes in
/// `language`, unless its path names one.
Response staticPage(const Texts& texts, const std::string& assetFolder, std::string_view path,
                    std::string_view language);

/// A battle, round by round, for the player whose report it is. `reader` is null without a session.
/// The page of a battle report mail, or with `shared` of a report shared with the alliance.
Response battlePage(const Texts& texts, const std::string& assetFolder, const Player* reader, int mailId,
                    bool shared);

} // namespace vantrel::server
