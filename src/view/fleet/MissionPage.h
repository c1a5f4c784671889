#pragma once

#include <optional>
#include <string_view>

#include "model/screens/IUsingItemView.h"
#include "model/state/FleetRecords.h"
#include "view/kit/AdjustBar.h"
#include "view/kit/Button.h"

namespace vantrel {

class Game;
enum class MissionBuff;

/// The wizard's second page: what the server says of the flight, and the player's choice of speed, stay
/// and cargo. The choices outlast a redrawing, which every new preview brings.
class MissionPage {
public:
    MissionPage(Kit& kit, AdjustBar& adjustBar, const MissionRequest& missionInfo);

    /// Draws the page anew from the preview in the game state.
    void show(const Group& wizard, Action onSpeedChanged, Action onSend);
    bool isShown() const { return page.exists(); }
    /// Removes the page and forgets the choices.
    void prevStep();

    /// From 1 to 10.
    int speedStep() const;
    /// In hours; absent for a mission that does not stay.
    std::optional<int> stay() const;
    std::int64_t load(int resourceId) const;
    std::int64_t room_used() const;

private:
    static constexpr int defaultStayDurationValue = 1;

    struct Choices {
        int currentSpeedPercent = 100;
        int stayDurationValue = defaultStayDurationValue;
        UnitCounts resValues;
    };

    /// The next row of the table, with its origin at the middle of its left edge.
    Group addRow(std::string_view label, double height);
    Text addFigureRow(std::string_view label, std::string_view value, double indent = 0);
    void addBoostButton(const Group& row, MissionBuff buff, UsingItemContext offer);
    void drawTarget();
    void drawMission();
    void drawFlight(Action onSpeedChanged);
    void drawCargo();
    void drawFleet(Point centre);

    void setFleetSpeed(const Button& box, const Action& onSpeedChanged);
    void setStayDurationCallback(const Button& box);
    void uploadGoods(int resourceId, const Button& box);

    Kit& kit;
    Game& game;
    AdjustBar& adjustBar;
    const MissionRequest& missionInfo;
    Choices choices;
    Group page;
    double nextRowY = 0;
    /// Above 1 on a tablet, where the rows share the extra height.
    double rowStretch = 1;
};

} // namespace vantrel
