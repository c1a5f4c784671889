#pragma once

#include "state/State.h"

namespace vantrel::server {

/// Each puts an unread mail into the player's box, which drops its oldest unmarked mail when full.
/// A topic names the texts "mail.<topic>" (the subject) and "mail.<topic>.body".
Mail& post(Player& player, MailType type, std::string topic, std::vector<std::string> values = {});
Mail& postLetter(Player& player, int senderId, std::string sender, std::string subject, std::string body);
Mail& postBattleReport(Player& player, const Battle& battle);
Mail& postSpyReport(Player& player, const Holding& holding, int depth);

/// A fleet's word that it took or left these goods at a position.
Mail& postCargoNote(Player& player, std::string topic, const Coords& at, const Stock& goods);

} // namespace vantrel::server
