#pragma once

namespace vantrel {

class PlayerData;
struct BuildingRecord;

/// Whether the current tutorial task wants the player to open this finished, idle building.
bool tutorialPointsAt(const PlayerData& playerData, const BuildingRecord& building);

/// Whether it wants something built on a free slot: the one for the crystal mine, or the one that
/// lies best in view.
bool tutorialPointsAtPlatform(const PlayerData& playerData, bool forResources, bool preferred);

} // namespace vantrel
