#pragma once

#include <optional>

#include "view/kit/HintView.h"

namespace vantrel {

class PlayerData;

/// A tutorial arrow, and the tab of the production screen that it leads to.
struct TabHint {
    HintKey key;
    int tab;
};

std::optional<TabHint> tabHintAtOpening(const PlayerData& playerData, int buildingId, int activeTab);
/// The arrow is to go when it names the active tab, and to show otherwise.
std::optional<TabHint> tabHintAtSwitch(const PlayerData& playerData, int buildingId, int activeTab);
/// Whether the tutorial wants that building raised on an empty slot.
bool tutorialWantsNew(const PlayerData& playerData, int buildingId);

} // namespace vantrel
