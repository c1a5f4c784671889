#pragma once

#include "model/screens/IAchievementView.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// A player's results in past tournaments: the place reached in the group, the group, the points and
/// the date of each. It lies in the one content panel over whatever screen asked for it.
class AchievementView final : public Screen, public IAchievementView {
public:
    explicit AchievementView(Kit& kit) : Screen(kit) {}

    void show(const std::vector<AchievementEntry>& records) override;
    bool isShowing() const override { return layer.exists(); }
    void reset() override;

private:
    void drawRow(const Group& row, const AchievementEntry& record);
    void close();

    Group layer;
    /// Set while the marked native fields are hidden for this panel.
    bool hidFields = false;
};

} // namespace vantrel
