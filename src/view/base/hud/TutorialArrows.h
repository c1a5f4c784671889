#pragma once

#include <map>

#include "view/base/hud/FootBar.h"
#include "view/kit/HintView.h"

namespace vantrel {

class PlayerData;
class SideColumn;
class TitleBars;

/// The foot button behind which the current task's next step lies, for the tasks that send fleets or
/// deal with flagships.
std::optional<FootIndex> footButtonForTask(const PlayerData& player);

/// The tutorial's arrows on the heads-up display.
class TutorialArrows {
public:
    explicit TutorialArrows(Kit& kit) : kit(kit) {}

    void build(const Group& parent) { layer = parent.addGroup(); }
    void refresh(const TitleBars& titleBars, const FootBar& footBar, const SideColumn& sideColumn);

private:
    /// An arrow that already points there is left to bob on.
    void point(HintKey key, bool wanted, std::optional<Rect> target, Side side);

    Kit& kit;
    Group layer;
    std::map<HintKey, Rect> targets;
};

} // namespace vantrel
