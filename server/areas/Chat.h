#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// Adds a line of the player's to a channel.
void say(Call& call, int channel, std::string text);

/// A poll, which with the field `text` also sends.
Json chat(Call& call);

/// Knows only the server's own texts, which is all that residents ever say. Other text comes back tagged
/// with the language asked for.
Json translate(Call& call);

} // namespace vantrel::server
