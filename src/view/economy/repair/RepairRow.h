#pragma once

#include <functional>

#include "model/state/UnitRecords.h"
#include "platform/ScrollView.h"

namespace vantrel {

class Kit;
struct ButtonStyle;

/// One group of damaged ships in the dock's list. It goes from waiting to repairing to completed, or
/// from waiting to expired, and shows its count-down and its button accordingly.
class RepairRow {
public:
    enum class State { waiting, repairing, completed, expired, unknown };

    struct Actions {
        std::function<void(const RepairGroup&)> repair;
        std::function<void(const RepairGroup&)> speedUp;
    };

    /// The columns' centres, from the list's left edge.
    static constexpr double nameX = 111, cdTextX = 302, statusTextX = 442, numTextX = 570, optBtnX = 693;
    /// Midway between count-down and status, for what stands for both.
    static constexpr double stateX = (cdTextX + statusTextX) / 2;

    RepairRow(Kit& kit, const ScrollView& list, const RepairGroup& group, Actions actions);

    Id id() const { return group.id; }
    State state() const { return state_; }
    void repairUntil(Seconds end_ts);
    /// Brings the row up to the present.
    void track();

private:
    void enter(State next);
    void drawRunning(const std::string& status, Color color, Seconds until);
    void drawButton(const ButtonStyle& style, const std::function<void(const RepairGroup&)>& action);
    void drawOutcome(const std::string& status, Color color);
    void showShips(double count);
    Seconds now() const;

    Kit& kit;
    ScrollView list;
    RepairGroup group;
    Actions actions;
    State state_ = State::unknown;
    /// Status, count-down and button, which each change of state replaces.
    Group stateGroup;
    Text numText;
};

} // namespace vantrel
