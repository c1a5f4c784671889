#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// One page of the battles that members fought, newest first.
Json listBattles(Call& call);
/// One page of the reports that members shared, newest first.
Json listSharedReports(Call& call);
/// Shares one of the player's battle or spy reports with the alliance.
Json shareReport(Call& call);
Json deleteSharedReport(Call& call);
/// The report of a shared battle, which the replay and the battle's page read.
const Mail* sharedBattle(const Player& player, int reportId);

/// Lists, edits or deletes notes of the message board, by the field `action`.
Json messageBoard(Call& call);
/// A new note, which the mailbox's send carries.
Json writeNote(Call& call);

} // namespace vantrel::server
