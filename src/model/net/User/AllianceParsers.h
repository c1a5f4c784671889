#pragma once

#include <vector>

#include "model/state/AllianceRecords.h"

namespace vantrel {

AllianceRecord allianceRecord(const Json& json);
/// Longest away first; those of whom the server does not say come last.
std::vector<AllianceMember> allianceMembers(const Json& list);
AllianceRequest allianceRequest(const Json& json);
AllianceRes allianceRes(const Json& json);
AllianceListEntry allianceListEntry(const Json& json);
AlliancePage<BattleLogEntry> battleLogPage(const Json& json);
AlliancePage<SharedReportEntry> sharedReportPage(const Json& json);
AlliancePage<BoardNote> boardPage(const Json& json);
RelationAlliance relationAlliance(const Json& json);
AllianceRelations allianceRelations(const Json& json);

} // namespace vantrel
